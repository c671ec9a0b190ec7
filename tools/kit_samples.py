#!/usr/bin/env python3
"""Two sample screens made of every block of the panel kit, for tests and for
looking at the kit (tools/README.md). They are not panels of the game: they go to
tests/assets, which only tests and the preview load."""

from assetgen import TEST_ASSETS, write_json
from panelkit import *  # noqa: F401,F403


def card(index, at):
    # A list card: icon, two lines of text and a price button.
    return frame("Card_%d" % index, at, children=[
        image("Icon", pin("left", 136, 136, x=28), "UI/Role/HeroIcon_%d" % (index % 3 + 1), children=[
            image("Rim", fill(-6), SELECTED)]),
        text("TxtName", pin("top_left", 460, 64, x=196, y=-34), "剑仙 %d" % index, HEADING.but(size=46, align="MiddleLeft")),
        text("TxtDesc", pin("bottom_left", 460, 52, x=196, y=34), "灵力+%d%%" % (index * 5), NOTE.but(align="MiddleLeft")),
        button("BtnBuy", pin("right", 250, 100, x=-28), "1000", PRIMARY, label_name="TxtPrice", icon=STONE,
               icon_size=56),
    ])


def lobby_sample():
    header = image("Header", band("top", 200), None, alpha(INK, 0.94), children=[
        image("Line", band("bottom", 4), None, GOLD_LO),
        image("HeroIcon", pin("left", 140, 140, x=36), "UI/Role/HeroIcon_1", children=[
            image("Rim", fill(-8), SELECTED)]),
        text("TxtName", pin("top_left", 420, 70, x=204, y=-42), "青云剑仙", HEADING.but(align="MiddleLeft")),
        text("TxtLv", pin("top_left", 420, 56, x=204, y=-114), "炼气·一层", NOTE.but(align="MiddleLeft")),
        button("ItemBg", pin("right", 330, 100, x=-36), "12800", QUIET, label_name="TxtMoney",
               label_style=NUMBER.but(size=44), icon=STONE, icon_size=60),
    ])
    tabs = toggle_group("Tabs", band("top", 110, inset=224, margin=40), [
        toggle("Tab_%d" % (i + 1), at, label, on=i == 1, check_name="Selected")
        for i, (at, label) in enumerate(zip(split(3, gap=24), ["英雄", "冒险", "飞剑"]))])
    pager = image("MapIcon", pin("top", 760, 456, y=-380), "UI/Map/Map_1", children=[
        image("Frame", fill(-10), SELECTED),
        image("ImageLock", fill(), ROUNDED, DIM, active=True, children=[image("Icon", pin("centre", 110, 128), LOCK)]),
        button("BtnLeft", pin("left", 110, 110, x=-130), look=HIDDEN, icon=ARROW_LEFT, icon_size=96),
        button("BtnRight", pin("right", 110, 110, x=130), look=HIDDEN, icon=ARROW_RIGHT, icon_size=96),
        text("TxtName", band("bottom", 72, inset=-88), "地图1", HEADING),
    ])
    modes = toggle_group("Modes", pin("top", 1000, 110, y=-1000), [
        toggle("Toggle_%d" % (i + 1), at, label, on=i == 0)
        for i, (at, label) in enumerate(zip(split(3, gap=24), ["探索", "竞速", "任务"]))])
    cards = scroll_list("CardList", pin("bottom", 1000, 520, y=40), 4 * 180 + 3 * 20,
                        [card(i + 1, at) for i, at in enumerate(column(4, 1000, 180, 20, anchor="top"))])
    return box("KitSampleLobby", fill(), [
        backdrop("Bg", INK_2),
        header, tabs, pager, modes,
        button("BtnEnter", pin("top", 480, 124, y=-1140), "进入", PRIMARY),
        button("BtnUnLock", pin("top", 480, 124, y=-1140), "解锁", SECOND, active=False),
        cards,
    ])


def battle_sample():
    cooldown = filled("SkillCD", fill(), CIRCLE, "Radial360", 0.35, color=alpha(INK, 0.7))
    speed = button("BtnSpeed", pin("bottom_right", 220, 220, x=-70, y=150), "加速", ROUND,
                   children=[image("Rim", fill(), RING, GOLD), cooldown])
    stick = joystick("JoyStick", pin("bottom_left", 340, 340, x=60, y=120))
    dialog_box = dialog("Dialog", pin("centre", 860, 700), "暂停", [
        text("TxtVolume", pin("top_left", 200, 60, x=70, y=-190), "音量", BODY.but(align="MiddleLeft")),
        slider("Volume", pin("top_right", 480, 36, x=-80, y=-202), value=0.6),
        toggle("ToggleSound", pin("top", 720, 80, y=-290), "音效", on=True, kind=CHECKBOX),
        input_field("InputName", pin("top", 720, 100, y=-400), placeholder="输入道号", limit=8),
    ] + [button(name, at, label, look) for name, at, label, look in zip(
        ["BtnClose", "BtnContinue"], row(2, 320, 116, gap=40, anchor="bottom", y=60), ["结束", "继续"],
        [QUIET, PRIMARY])])
    return box("KitSampleBattle", fill(), [
        gauge("SpiritualPower", band("top", 44, inset=70, margin=150), amount=0.7),
        text("TxtPower", pin("top_left", 120, 44, x=20, y=-70), "灵力", NOTE),
        text("TxtTime", pin("top", 400, 70, y=-130), "01:23", NUMBER),
        raw_image("WeaponView", pin("centre", 480, 480, y=520), color=alpha(INK_3, 0.6)),
        stick, speed,
        backdrop("Mask"),
        dialog_box,
    ])


SAMPLES = {"KitSampleLobby": lobby_sample, "KitSampleBattle": battle_sample}


def main():
    for name, build in SAMPLES.items():
        write_json("Prefabs/Samples/" + name, template(build()), compact=True, root=TEST_ASSETS)


if __name__ == "__main__":
    main()
