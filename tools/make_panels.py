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


PANELS = {
    "Canvas": canvas,
    "EventSystem": event_system,
    "SystemPanel": system_panel,
    "LoadingPanel": loading_panel,
    "LoginPanel": login_panel,
}


def main():
    for path, description in sprite_descriptions().items():
        write_json(path, description, compact=True)
    for name, build in PANELS.items():
        write_json("Prefabs/UI/" + name, build(), compact=True)


if __name__ == "__main__":
    main()
