#!/usr/bin/env python3
"""Writes the panel templates (assets/Prefabs/UI) and the common sprites of the
panel look (assets/UI/Common) from the kit in panelkit.py. One function per
template; see tools/README.md for how to add a panel."""

import json
import os

from assetgen import REPOSITORY, write_json
from panelkit import *  # noqa: F401,F403 - the kit is this file's vocabulary


def canvas():
    # The one panel canvas; UIManager parents panels to its four layers, drawn in this order.
    # Escape backs out of the panel on top (EscapeKey walks the layers).
    layers = [box(name, fill()) for name in ("Bottom", "Middle", "Top", "System")]
    root = Node("Canvas", fill(), [{"type": "Canvas", "referenceResolution": [1080, 1920], "match": 0.5,
                                    "sortingOrder": 0}, {"type": "EscapeKey"}], layers)
    return template(root)


def event_system():
    return {"name": "EventSystem", "components": [{"type": "EventSystem", "dragThreshold": 10}]}


def system_panel():
    # The tips toast: hidden (alpha 0) until the first tip, and never in the pointer's way.
    toast = group("TipsRoot", pin("centre", 880, 150, y=240), alpha=0, interactable=False, blocks=False,
                  children=[
                      image("TipsShadow", fill(-4).moved(0, -12), ROUNDED, alpha(INK, 0.35)),
                      image("TipsBg", fill(), PANEL),
                      text("TxtTips", fill(left=48, right=48), "", BODY.but(size=48, color=GOLD_HI)),
                  ])
    return template(panel("SystemPanel", [toast], fields={"TipsRoot": toast}))


def loading_panel():
    # Covers the whole screen, and takes every click, while a scene loads.
    emblem = image("LoadingEmblem", pin("centre", 280, 280, y=220), "UI/Role/HeroIcon_1",
                   children=[image("Rim", fill(-12), SELECTED)])
    return template(panel("LoadingPanel", [
        image("LoadingBg", fill(), MOUNTAINS, raycast=True),
        emblem,
        text("TxtLoading", pin("centre", 900, 100, y=-20), "御剑飞行中……", TITLE.but(size=56)),
    ]))


def plate(name, at, children=()):
    # A dark rounded plate that keeps HUD text readable over the sky and the fields.
    return image(name, at, ROUNDED, alpha(INK, 0.55), children=children)


def battle_panel():
    # The HUD of a run over the 3D view: nothing but the controls takes the pointer.
    power = gauge("SpiritualPower", pin("top_left", 390, 40, x=150, y=-178), color=JADE)
    timer = text("TxtTime", fill(), "00:00", NUMBER)
    stones = text("TxtLingshi", fill(left=96, right=24), "0", NUMBER.but(align="MiddleLeft"))
    ranking = box("RankingRoot", pin("top_left", 300, 96, x=20, y=-370), [
        plate("RankingBg", fill(), [
            text("TxtRankingTitle", pin("left", 110, 96, x=20), "排名", NOTE.but(align="MiddleLeft")),
            text("TxtRanking", fill(left=120, right=20), "1/3", NUMBER.but(align="MiddleLeft")),
        ])])
    task = box("TaskRoot", pin("top_left", 340, 96, x=20, y=-370), [
        plate("TaskBg", fill(), [
            text("TxtTaskTitle", pin("left", 110, 96, x=20), "任务", NOTE.but(align="MiddleLeft")),
            text("TxtTaskItemCount", fill(left=120, right=20), "0/100", NUMBER.but(align="MiddleLeft")),
        ])])
    lanes = box("TaskKeyboard", band("bottom", 260, inset=120, margin=60), [
        button("BtnLeft", pin("left", 240, 240), look=ROUND, icon=ARROW_LEFT, icon_size=130,
               children=[image("Rim", fill(), RING, alpha(GOLD, 0.8))]),
        button("BtnRight", pin("right", 240, 240), look=ROUND, icon=ARROW_RIGHT, icon_size=130,
               children=[image("Rim", fill(), RING, alpha(GOLD, 0.8))]),
    ])
    # The stick's radius is 200 units: the pad is 400 across, so the knob meets its rim.
    # Its pivot is its centre, the point the deflection is measured from.
    corner = (0, 0)
    stick = joystick("JoyStick", At(corner, corner, (0.5, 0.5), (60 + 200, 110 + 200), (400, 400)),
                     knob=170)
    stick.with_component({"type": "JoyStick", "handle": stick.child("Handle")})
    cooldown = filled("SkillCD", fill(), CIRCLE, "Radial360", 0.0, color=alpha(INK, 0.72))
    dash = button("BtnSkill", pin("bottom_right", 250, 250, x=-80, y=180), "冲刺", ROUND,
                  children=[image("Rim", fill(), RING, GOLD), cooldown])
    decelerate = box("DecelerateArea", pin("bottom", 300, 300, y=160), [
        image("DecelerateState", pin("centre", 160, 160), CIRCLE, alpha(JADE, 0.5), active=False),
    ], extra=[{"type": "Empty4Raycast", "color": list(CLEAR), "raycastTarget": True}])
    # Rows along the top, the left side starting below the frame-time corner: the
    # stones on the right; spirit power and height; time, quality and pause; the place
    # or the task count on the left.
    return template(panel("BattlePanel", [
        plate("PowerPlate", pin("top_left", 540, 96, x=20, y=-150), [
            text("TxtPower", pin("left", 120, 96, x=10), "灵力", NOTE),
        ]),
        power,
        plate("StonePlate", pin("top_right", 320, 96, x=-20, y=-40), [
            image("Icon", pin("left", 64, 64, x=20), STONE, preserve=True),
            stones,
        ]),
        plate("TimePlate", pin("top_left", 220, 84, x=20, y=-263), [timer]),
        # The height label carries its own plate: Task runs hide the label, plate and all.
        image("TxtCurHeight", pin("top_right", 320, 84, x=-20, y=-156), ROUNDED, alpha(INK, 0.55),
              extra=text("TxtCurHeight", fill(), "高度:0尺", NOTE.but(color=PAPER)).components),
        ranking, task,
        button("BtnPause", pin("top_right", 150, 110, x=-20, y=-250), "暂停", QUIET,
               label_style=LABEL_LIGHT.but(size=40)),
        button("BtnQuality", pin("top_right", 220, 110, x=-190, y=-250), "高性能", QUIET,
               label_name="TxtQuality", label_style=LABEL_LIGHT.but(size=38)),
        decelerate, lanes, stick, dash,
    ], fields={
        "E4Decelerate": decelerate, "RankingRoot": ranking, "TaskRoot": task, "TaskKeyboard": lanes,
        "JoyStickObj": stick, "SpiritualPower": power.child("SpiritualPower"), "TxtTime": timer,
        "TxtLingshi": stones,
        # The probes stop at "Ground" (8) and "Obstacle" (9).
        "LineLayerMask": (1 << 8) | (1 << 9),
        # The map's cloud material, by its description (see BattlePanel::serialize).
        "mMaterial": "Materials/VolumeCloud_Bake",
    }))
def login_panel():
    # The first screen: the game's name over the night mountains, one sign-in button,
    # and the two documents the sign-in agrees to along the bottom. The band where the
    # tips toast shows (around y=240) stays clear: the first tip comes at once.
    emblem = image("LoginEmblem", pin("centre", 240, 240, y=680), "UI/Role/HeroIcon_1",
                   children=[image("Rim", fill(-12), SELECTED)])
    documents = box("Documents", pin("bottom", 1000, 220, y=110), [
        text("TxtAgree", pin("top", 1000, 60), "登录即表示同意", NOTE),
        button("BtnW_1", pin("bottom", 420, 110, x=-230), "用户协议", QUIET),
        button("BtnW_2", pin("bottom", 420, 110, x=230), "隐私政策", QUIET),
    ])
    return template(panel("LoginPanel", [
        image("LoginBg", fill(), MOUNTAINS, raycast=True),
        emblem,
        text("TxtGameName", pin("centre", 1000, 160, y=470), "御剑飞行", TITLE.but(size=120)),
        text("TxtSlogan", pin("centre", 1000, 70, y=360), "乘剑御风 · 逐云而行", NOTE.but(size=44)),
        button("Btn_1", pin("centre", 640, 150, y=-220), "登录"),
        documents,
    ]))


# ---------------------------------------------------------------- the end of a run
# Each opens over the stopped race on a full-screen backdrop (first, so that a blurred
# picture of the race can later take its place) that keeps clicks off the race panel.

def settlement_panel():
    # One group per game mode, all in the same place; the panel shows the played one.
    line = pin("top", 760, 110, y=-190)
    exploration = box("ExplorationRoot", line, [
        text("TxtExplorationDuration", fill(), "", HEADING.but(color=GOLD_HI)),
    ], active=False)
    competition = box("CompetitionRoot", line, [
        text("TxtRanking", fill(), "", TITLE.but(size=84)),
    ], active=False)
    task = box("TaskRoot", line, [
        text("TxtTask", fill(), "", HEADING.but(color=GOLD_HI)),
    ], active=False)
    reward = image("Reward", pin("top", 700, 190, y=-470), ROUNDED, INK_3, children=[
        image("Icon", pin("left", 130, 130, x=70), STONE, preserve=True),
        text("TxtMoney", fill(left=220, right=40), "", NUMBER.but(size=96, align="MiddleLeft")),
    ])
    return template(panel("SettlementPanel", [
        blurred_backdrop(),
        backdrop("Mask"),
        dialog("Dialog", pin("centre", 880, 1120), "本局结算", [
            exploration, competition, task,
            text("TxtUpgradeTips", pin("top", 760, 130, y=-310), "", NOTE),
            reward,
            # Shown only when the total is worth doubling.
            button("BtnExtraRewards", pin("bottom", 640, 130, y=230), "看视频 灵石翻倍", SECOND,
                   active=False),
            button("BtnClose", pin("bottom", 640, 130, y=70), "领取灵石"),
        ]),
    ], fields={"ExplorationRoot": exploration, "CompetitionRoot": competition, "TaskRoot": task}))


def pause_panel():
    return template(panel("PausePanel", [
        blurred_backdrop(),
        backdrop("Mask"),
        dialog("Dialog", pin("centre", 820, 620), "暂停", [
            text("TxtHint", pin("top", 700, 100, y=-170), "御剑暂歇,时间静止", NOTE),
            button("BtnContinue", pin("bottom", 600, 130, y=210), "继续飞行"),
            button("BtnClose", pin("bottom", 600, 130, y=50), "结束本局", QUIET),
        ]),
    ]))


def resurrection_panel():
    return template(panel("ResurrectionPanel", [
        blurred_backdrop(),
        backdrop("Mask"),
        dialog("Dialog", pin("centre", 820, 680), "复活", [
            text("TxtHint", pin("top", 700, 150, y=-160), "观看视频,灵力全满,原地复活", BODY),
            button("BtnResurrection", pin("bottom", 600, 130, y=210), "看视频复活", SECOND),
            button("BtnClose", pin("bottom", 600, 130, y=50), "放弃", QUIET),
        ]),
    ]))


# ---------------------------------------------------------------- the lobby

# The lobby shell (Middle layer) frames the screen: a header on top and the tab bar
# below. Its tab panels (Bottom layer) fill the screen beneath it and keep their
# content between the two. The header's controls sit below the frame-time corner,
# the tabs above the status line.
HEADER = 250
TAB_BAR = 224
CONTENT_TOP = -(HEADER + 30)     # from the top edge of a tab panel
CONTENT_BOTTOM = TAB_BAR + 30     # from its bottom edge
TAB_W, TAB_H, TAB_GAP = 300, 130, 36
MARKER_W = 340                    # the tab marker, a little wider than a tab
MARKER_OFFSET = 25                # LobbyPanel places the marker this far left of its tab


def _table(name):
    with open(os.path.join(REPOSITORY, "assets", "GenerateDatas", "json", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def lobby_panel():
    # One row under the frame-time corner: the hero's icon, name and level on the
    # left, the balance on the right.
    row_top = -FRAME_TIME_CORNER[1] - 10
    money = button("ItemBg", pin("top_right", 320, 110, x=-36, y=row_top - 10), "0", QUIET, label_name="TxtMoney",
                   label_style=NUMBER.but(size=46), icon=STONE, icon_size=64, children=[
                       image("Plus", pin("right", 52, 52, x=-18), CIRCLE, JADE, children=[
                           text("Sign", fill(), "+", LABEL.but(size=44))])])
    # The balance keeps clear of the plus at the button's right end.
    money.child("TxtMoney").at = fill(left=88, right=76)
    header = image("Header", band("top", HEADER), None, alpha(INK, 0.95), children=[
        image("Line", band("bottom", 4), None, GOLD_LO),
        image("HeroIcon", pin("top_left", 130, 130, x=36, y=row_top), "UI/Role/HeroIcon_1", children=[
            image("Rim", fill(-8), SELECTED)]),
        text("TxtName", pin("top_left", 440, 64, x=196, y=row_top - 2), "", HEADING.but(align="MiddleLeft")),
        text("TxtLv", pin("top_left", 440, 52, x=196, y=row_top - 70), "",
             NOTE.but(size=40, color=GOLD_HI, align="MiddleLeft")),
        money,
    ])
    tabs = row(3, TAB_W, TAB_H, gap=TAB_GAP, anchor="bottom", y=STATUS_LINE + 14)
    adventure = tabs[1]
    # The marker's pivot sits MARKER_OFFSET left of its middle, so that at its tab's
    # x less MARKER_OFFSET it frames the tab evenly.
    marker_at = At(adventure.anchor_min, adventure.anchor_max,
                   (0.5 - MARKER_OFFSET / MARKER_W, 0.5), (adventure.position[0] - MARKER_OFFSET, adventure.position[1]),
                   (MARKER_W, TAB_H + 24))
    marker = image("Selected", marker_at, SELECTED)
    bar = image("TabBar", band("bottom", TAB_BAR), None, alpha(INK, 0.95), raycast=True, children=[
        image("Line", band("top", 4), None, GOLD_LO),
        button("BtnHero", tabs[0], "英雄", QUIET, icon="UI/Role/HeroIcon_1", icon_size=64),
        button("BtnAdventure", tabs[1], "冒险", QUIET, icon="UI/Map/Map_1", icon_size=64),
        button("BtnWeapon", tabs[2], "飞剑", QUIET, icon="UI/Weapon/WeaponIcon_1", icon_size=64),
        marker,
    ])
    return template(panel("LobbyPanel", [header, bar], fields={"Selected": marker}))


def tab_backdrop():
    # Behind every tab panel: the night hills, taking the clicks that miss a control.
    return image("Bg", fill(), MOUNTAINS, raycast=True)


def price(name, value, style=NUMBER.but(size=40, color=SOOT)):
    # A stone and a number, for a price on a button.
    return box(name + "Row", pin("bottom", 220, 48, y=14), children=[
        image("Stone", pin("left", 44, 44, x=20), STONE, preserve=True),
        text(name, fill(left=70), value, style.but(align="MiddleLeft")),
    ])


def video_button(name, at, label, look=SECOND, active=None):
    return button(name, at, label, look, icon="UI/Lobby/Video", icon_size=64, active=active)


def adventure_panel():
    pic_w, pic_h = 940, 564  # the map pictures' proportions, 5 : 3
    pic_top = CONTENT_TOP - 110
    picture = box("MapCard", pin("top", pic_w, pic_h, y=pic_top), children=[
        image("Frame", fill(-10), SELECTED),
        image("MapIcon", fill(), "UI/Map/Map_1", children=[
            image("NameBar", band("bottom", 96), ROUNDED, alpha(INK, 0.72), children=[
                text("TxtName", fill(), "地图1", HEADING)])]),
    ])
    # The arrows come after the unlock button, whose cover over a locked picture would
    # otherwise hide them and take their clicks.
    arrow_y = pic_top - pic_h / 2
    arrows = [button("BtnLeft", pin("top_left", 120, 120, x=(1080 - pic_w) / 2 + 16, y=arrow_y + 60), look=ROUND,
                     icon=ARROW_LEFT, icon_size=84),
              button("BtnRight", pin("top_right", 120, 120, x=-(1080 - pic_w) / 2 - 16, y=arrow_y + 60), look=ROUND,
                     icon=ARROW_RIGHT, icon_size=84)]
    modes_top = pic_top - pic_h - 70
    modes = toggle_group("Modes", pin("top", 980, 170, y=modes_top - 60), [
        toggle("Toggle_%d" % (i + 1), at, None, on=i == 0, children=[
            text("Name", fill(bottom=60), label, LABEL_LIGHT.but(size=50)),
            text("Note", band("bottom", 56, inset=20), note, NOTE)])
        for i, (at, label, note) in enumerate(zip(split(3, gap=30), ["探索", "竞速", "任务"],
                                                  ["自由飞行", "三人竞速", "三线护送"]))])
    enter_y = modes_top - 60 - 170 - 70
    # Enter and unlock share one place: the panel shows one of them.
    # A tap on a locked map's picture asks for the video too: the cover is the button's.
    lock_cover = image("LockCover", At((0.5, 0.5), (0.5, 0.5), (0.5, 0.5),
                                       (0, pic_top - pic_h / 2 - (enter_y - 75)), (pic_w, pic_h)),
                       ROUNDED, DIM, raycast=True, children=[
                           image("Lock", pin("centre", 130, 152, y=40), LOCK, preserve=True),
                           text("Hint", pin("centre", 700, 70, y=-80), "观看视频即可解锁", BODY)])
    return template(panel("AdventurePanel", [
        tab_backdrop(),
        text("Title", pin("top_left", 500, 70, x=70, y=CONTENT_TOP - 10), "选择地图", TITLE.but(size=56, align="MiddleLeft")),
        button("BtnOnHook", pin("bottom", 520, 120, y=CONTENT_BOTTOM + 40), "闭关修炼", QUIET,
               icon="UI/Lobby/Retreat", icon_size=72),
        picture,
        text("ModesTitle", pin("top", 980, 60, y=modes_top), "模式", HEADING.but(size=46, color=MIST)),
        modes,
        button("BtnEnter", pin("top", 560, 150, y=enter_y), "进入", PRIMARY, label_style=LABEL.but(size=56)),
        video_button("BtnUnLock", pin("top", 560, 150, y=enter_y), "解锁", active=False).add(lock_cover),
    ] + arrows))


def slot(name, at, icon, caption):
    # A slot of the hero or sword row: its picture, its name, and the "on" frame. While
    # the player does not own it, the panel dims the picture and shows the lock over it.
    side = at.size[0] - 84
    lock_w = round(side * 0.5)
    lock_h = round(lock_w * 112 / 96)
    return button(name, at, None, QUIET, children=[
        image("Icon", pin("top", side, side, y=-18), icon, preserve=True),
        image("Lock", pin("top", lock_w, lock_h, y=-18 - (side - lock_h) / 2), LOCK, preserve=True,
              active=False),
        text("Name", band("bottom", 56, inset=16), caption, NOTE.but(color=PAPER)),
        image("Selected", fill(-8), SELECTED, active=False),
    ])


def hero_panel():
    heroes = _table("tbgame_tbhero")
    # Name, level, the level gauge and the four stats on one card beside the picture.
    card = image("InfoCard", pin("top_right", 500, 720, x=-30, y=CONTENT_TOP), ROUNDED, alpha(INK, 0.92), children=[
        text("TxtName", pin("top_left", 440, 80, x=30, y=-24), "", TITLE.but(align="MiddleLeft")),
        text("TxtLv", pin("top_left", 440, 60, x=30, y=-112), "", BODY.but(color=GOLD_HI, align="MiddleLeft")),
        text("PowerTitle", pin("top_left", 440, 50, x=30, y=-190), "修为", NOTE.but(align="MiddleLeft")),
        gauge("SpiritualPower", pin("top_left", 440, 40, x=30, y=-246), amount=0.1),
        image("Line", pin("top", 440, 3, y=-318), None, alpha(GOLD_LO, 0.8)),
    ] + [text("TxtValue_%d" % (i + 1), at, "", BODY.but(align="MiddleLeft"))
         for i, at in enumerate(column(4, 440, 84, gap=8, anchor="top", y=-348))])
    info = [card]
    actions_y = CONTENT_TOP - 790
    action = pin("top", 600, 150, y=actions_y)
    actions = [
        button("BtnStrengthen", action, "强化", PRIMARY, label_style=LABEL.but(size=50), children=[
            price("TxtStrengthenCount", "x0")]),
        button("BtnReplace", action, "出战", SECOND, label_style=LABEL.but(size=50), active=False),
        video_button("BtnUnLock", action, "解锁", active=False),
        button("BtnUnLock2", action, "解锁", PRIMARY, label_style=LABEL.but(size=50), active=False, children=[
            price("TxtUnLockCount", "x0")]),
    ]
    for node in (actions[0], actions[3]):
        # The label moves up to leave the price its line.
        node.child("Text").at = fill(left=24, right=24, bottom=56)
    slots = [slot("BtnComItem_%d" % (i + 1), at, "UI/Role/HeroIcon_%d" % (i + 1), heroes[i]["Name"])
             for i, at in enumerate(row(3, 280, 300, gap=40, anchor="bottom", y=CONTENT_BOTTOM + 10))]
    return template(panel("HeroPanel", [
        tab_backdrop(),
        image("ImageHero", pin("top_left", 520, 728, x=20, y=CONTENT_TOP + 10), "UI/Role/Hero_1", preserve=True),
    ] + info + actions + slots))


def weapon_panel():
    swords = _table("tbgame_tbweapon")
    view_w, view_h = 960, 640
    view_top = CONTENT_TOP - 10
    # The sword lies along its own z with its blade's flat across its x; the rig lays
    # it across the view with the flat towards the camera and its x upright, so that
    # the preview's turn about the sword's x is a turntable. The rig stays a few units
    # small: the scene's fog counts in world units, and a canvas unit is a world unit
    # at the reference size.
    preview_rig = rig("PreviewRig", pin("centre", 0, 0), children=[
        rig("WeaponRoot", pin("centre", 0, 0), rotation=(0, 90, 90)),
        preview_camera("PreviewCamera", pin("centre", 0, 0), (720, 480), z=-5.2, background=INK_2),
    ])
    camera = preview_rig.child("PreviewCamera")
    # The frame lies behind the view, so that its faint fill does not tint the picture.
    view = box("WeaponCase", pin("top", view_w, view_h, y=view_top), children=[
        image("Frame", fill(-10), SELECTED),
        raw_image("WeaponView", fill(), camera=camera, children=[preview_rig]),
    ])
    actions_y = view_top - view_h - 250
    action = pin("top", 600, 150, y=actions_y)
    actions = [
        button("BtnStrengthen", action, "强化", PRIMARY, label_style=LABEL.but(size=50), children=[
            price("Price", "x%d" % 1000)]),
        button("BtnReplace", action, "装备", SECOND, label_style=LABEL.but(size=50), active=False),
        video_button("BtnUnLock", action, "解锁", active=False),
        button("BtnUnLock2", action, "解锁", PRIMARY, label_style=LABEL.but(size=50), active=False, children=[
            price("TxtCount", "x0")]),
    ]
    for node in (actions[0], actions[3]):
        node.child("Text").at = fill(left=24, right=24, bottom=56)
    slots = [slot("BtnComItem_%d" % (i + 1), at, "UI/Weapon/WeaponIcon_%d" % (i + 1), swords[i]["Name"])
             for i, at in enumerate(row(5, 190, 220, gap=14, anchor="bottom", y=CONTENT_BOTTOM + 10))]
    return template(panel("WeaponPanel", [
        tab_backdrop(),
        view,
        text("TxtLv", pin("top", 900, 80, y=view_top - view_h - 30), "", TITLE),
        text("TxtValue", pin("top", 900, 60, y=view_top - view_h - 120), "", BODY.but(color=JADE_HI)),
    ] + actions + slots, fields={"WeaponRoot": preview_rig.child("WeaponRoot")}))


def add_money_panel():
    # The tips toast shows at 165 to 315 above the middle of the screen (the claim's
    # tip comes while the panel is open): the dialog puts its hint line there, under
    # the title, and the grants with their countdowns below it.
    grants = [("1000", "3分钟"), ("3000", "5分钟"), ("5000", "10分钟")]
    rows = []
    for i, (at, (stones, cooldown)) in enumerate(zip(column(3, 800, 190, gap=24, anchor="top", y=-300), grants)):
        n = i + 1
        rows.append(image("Grant_%d" % n, at, ROUNDED, alpha(INK_3, 0.9), children=[
            image("Stone", pin("left", 110, 110, x=30), STONE, preserve=True),
            text("TxtStones", pin("top_left", 330, 70, x=160, y=-28), "灵石 x" + stones,
                 NUMBER.but(size=46, align="MiddleLeft")),
            text("TxtNote", pin("bottom_left", 330, 56, x=160, y=26), "冷却 " + cooldown, NOTE.but(align="MiddleLeft")),
            button("BtnAdd_%d" % n, pin("right", 270, 120, x=-30), None, SECOND, children=[
                box("ReceiveRoot", fill(), children=[
                    image("Icon", pin("left", 60, 60, x=26), "UI/Lobby/Video", preserve=True),
                    text("Label", fill(left=92, right=16), "领取", LABEL)]),
                image("CountdownRoot", fill(), ROUNDED, INK, active=False, children=[
                    text("TxtCountdown_%d" % n, fill(), "00:00", NUMBER.but(size=46, color=MIST))]),
            ]),
        ]))
    return template(panel("AddMoneyPanel", [
        backdrop("Mask"),
        dialog("Dialog", pin("centre", 900, 1124, y=-112), "灵石补给", rows + [
            text("TxtHint", pin("top", 800, 60, y=-150), "观看视频即可获得灵石", NOTE),
            button("BtnClose", pin("bottom", 360, 116, y=50), "关闭", QUIET),
        ]),
    ]))


def on_hook_panel():
    # The retreat effect: motes of spirit rising in a window, filmed by a camera of its
    # own. Like the sword preview the rig stays a few units small (the fog counts in
    # world units), and the effect scales with the canvas.
    vx = rig("Vx", pin("centre", 0, 0), extra=[{
        "type": "ParticleSystem", "duration": 2.0, "loop": True, "playOnAwake": True, "startLifetime": 2.4,
        "startSpeed": 0.7, "startSize": 0.2, "startColor": list(alpha(JADE_HI, 0.9)), "emissionRate": 36,
        "burstCount": 40, "maxParticles": 140, "gravity": -0.12, "shapeRadius": 1.1, "spread": 0.3,
        "scaleWithHierarchy": True,
        "material": {"shader": "Particle", "color": [1, 1, 1, 1], "transparent": True,
                     "textureScale": {"_MaskTex": [1, -1.3]}}}])
    effect_rig = rig("EffectRig", pin("centre", 0, 0), children=[
        rig("Emitter", pin("centre", 0, 0, y=-1.4), children=[vx]),
        preview_camera("EffectCamera", pin("centre", 0, 0), (400, 400), z=-5.5, background=INK),
    ])
    view = box("RetreatCase", pin("top", 440, 440, y=-150), children=[
        image("Frame", fill(-10), SELECTED),
        raw_image("RetreatView", fill(), camera=effect_rig.child("EffectCamera"), children=[effect_rig]),
        image("Figure", pin("centre", 220, 220, y=-10), "UI/Lobby/Retreat", alpha(WHITE, 0.9), preserve=True),
        image("CanReceive", pin("top_right", 170, 64, x=40, y=10), ROUNDED, JADE, active=False, children=[
            text("Label", fill(), "可领取", LABEL.but(size=38))]),
    ])
    claim_y = 190
    return template(panel("OnHookPanel", [
        backdrop("Mask"),
        dialog("Dialog", pin("centre", 900, 1260), "闭关修炼", [
            view,
            text("RateTitle", pin("top", 800, 56, y=-612), "闭关收益", NOTE),
            text("TxtAddMoney", pin("top", 800, 80, y=-668), "+500/每小时", NUMBER.but(size=56)),
            text("TxtCountdown", pin("top", 800, 70, y=-760), "闭关:0小时 0分0秒", BODY),
            text("TxtHint", pin("top", 800, 56, y=-840), "满一小时可领取，最多累计24小时", NOTE),
            button("BtnReceive", pin("bottom", 360, 130, x=-200, y=claim_y), "领取", PRIMARY),
            # Where the doubled claim appears once it is offered; until then, what it takes.
            text("DoubleHint", pin("bottom", 360, 130, x=200, y=claim_y), "收益满5000\n可看视频翻倍", NOTE),
            video_button("BtnAD", pin("bottom", 360, 130, x=200, y=claim_y), "双倍", active=False),
            button("BtnClose", pin("bottom", 360, 116, y=50), "关闭", QUIET),
        ]),
    ], fields={"VxParticleSystem": vx}))


PANELS = {
    "Canvas": canvas,
    "EventSystem": event_system,
    "SystemPanel": system_panel,
    "LoadingPanel": loading_panel,
    "BattlePanel": battle_panel,
    "SettlementPanel": settlement_panel,
    "PausePanel": pause_panel,
    "ResurrectionPanel": resurrection_panel,
    "LoginPanel": login_panel,
    "LobbyPanel": lobby_panel,
    "AdventurePanel": adventure_panel,
    "HeroPanel": hero_panel,
    "WeaponPanel": weapon_panel,
    "AddMoneyPanel": add_money_panel,
    "OnHookPanel": on_hook_panel,
}


def main():
    for path, description in sprite_descriptions().items():
        write_json(path, description, compact=True)
    for name, build in PANELS.items():
        write_json("Prefabs/UI/" + name, build(), compact=True)


if __name__ == "__main__":
    main()
