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


PANELS = {
    "Canvas": canvas,
    "EventSystem": event_system,
    "SystemPanel": system_panel,
    "LoadingPanel": loading_panel,
}


def main():
    for path, description in sprite_descriptions().items():
        write_json(path, description, compact=True)
    for name, build in PANELS.items():
        write_json("Prefabs/UI/" + name, build(), compact=True)


if __name__ == "__main__":
    main()
