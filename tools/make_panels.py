#!/usr/bin/env python3
"""Writes the panel templates (assets/Prefabs/UI) and the common sprites of the
panel look (assets/UI/Common) from the kit in panelkit.py. One function per
template; see tools/README.md for how to add a panel."""

from assetgen import write_json
from panelkit import *  # noqa: F401,F403 - the kit is this file's vocabulary


def canvas():
    # The one panel canvas; UIManager parents panels to its four layers, drawn in this order.
    layers = [box(name, fill()) for name in ("Bottom", "Middle", "Top", "System")]
    root = Node("Canvas", fill(), [{"type": "Canvas", "referenceResolution": [1080, 1920], "match": 0.5,
                                    "sortingOrder": 0}], layers)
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
    power = gauge("SpiritualPower", pin("top_left", 390, 40, x=150, y=-68), color=JADE)
    timer = text("TxtTime", fill(), "00:00", NUMBER)
    stones = text("TxtLingshi", fill(left=96, right=24), "0", NUMBER.but(align="MiddleLeft"))
    ranking = box("RankingRoot", pin("top_left", 300, 96, x=20, y=-250), [
        plate("RankingBg", fill(), [
            text("TxtRankingTitle", pin("left", 110, 96, x=20), "排名", NOTE.but(align="MiddleLeft")),
            text("TxtRanking", fill(left=120, right=20), "1/3", NUMBER.but(align="MiddleLeft")),
        ])])
    task = box("TaskRoot", pin("top_left", 340, 96, x=20, y=-250), [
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
    # Three rows along the top: spirit power and stones; time and height; the place or
    # the task count on the left, quality and pause on the right.
    return template(panel("BattlePanel", [
        plate("PowerPlate", pin("top_left", 540, 96, x=20, y=-40), [
            text("TxtPower", pin("left", 120, 96, x=10), "灵力", NOTE),
        ]),
        power,
        plate("StonePlate", pin("top_right", 320, 96, x=-20, y=-40), [
            image("Icon", pin("left", 64, 64, x=20), STONE, preserve=True),
            stones,
        ]),
        plate("TimePlate", pin("top_left", 220, 84, x=20, y=-150), [timer]),
        # The height label carries its own plate: Task runs hide the label, plate and all.
        image("TxtCurHeight", pin("top_right", 320, 84, x=-20, y=-150), ROUNDED, alpha(INK, 0.55),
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
        "mMaterial": {"shader": "Clouds", "floats": {"_CloudCover": 0.0, "_CloudFeather": 1.0}},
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
        backdrop("Mask"),
        dialog("Dialog", pin("centre", 820, 620), "暂停", [
            text("TxtHint", pin("top", 700, 100, y=-170), "御剑暂歇,时间静止", NOTE),
            button("BtnContinue", pin("bottom", 600, 130, y=210), "继续飞行"),
            button("BtnClose", pin("bottom", 600, 130, y=50), "结束本局", QUIET),
        ]),
    ]))


def resurrection_panel():
    return template(panel("ResurrectionPanel", [
        backdrop("Mask"),
        dialog("Dialog", pin("centre", 820, 680), "复活", [
            text("TxtHint", pin("top", 700, 150, y=-160), "观看视频,灵力全满,原地复活", BODY),
            button("BtnResurrection", pin("bottom", 600, 130, y=210), "看视频复活", SECOND),
            button("BtnClose", pin("bottom", 600, 130, y=50), "放弃", QUIET),
        ]),
    ]))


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
}


def main():
    for path, description in sprite_descriptions().items():
        write_json(path, description, compact=True)
    for name, build in PANELS.items():
        write_json("Prefabs/UI/" + name, build(), compact=True)


if __name__ == "__main__":
    main()
