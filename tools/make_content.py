#!/usr/bin/env python3
"""Writes the game's templates and scenes (assets/Prefabs, assets/Scenes) from the
numbers below. Everything is text: meshes, terrain and scenery are generated at
load time from these parameters. Run it again after changing a number (or run generate_assets.py, which runs
every generator)."""

import math

from assetgen import write_json

# Layers (see engine/physics/LayerMask.h).
DEFAULT, WATER, UI, GROUND, OBSTACLE, ITEM, PLAYER, RIVAL, STONE = 0, 4, 5, 8, 9, 10, 11, 12, 13


def write(relative, data):
    write_json(relative, data)


def r3(v):
    return [round(x, 3) for x in v]


def obj(name, components=None, children=None, position=None, rotation=None, scale=None, layer=None,
        tag=None, active=None):
    o = {"name": name}
    if tag is not None:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if position is not None:
        o["position"] = r3(position)
    if rotation is not None:
        o["rotation"] = r3(rotation)
    if scale is not None:
        o["scale"] = r3(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def lit(color, **extra):
    m = {"shader": "Lit", "color": list(color)}
    m.update(extra)
    return m


def unlit(color, **extra):
    m = {"shader": "Unlit", "color": list(color)}
    m.update(extra)
    return m


def mesh(shape, material, **numbers):
    d = {"shape": shape}
    d.update(numbers)
    return {"type": "MeshRenderer", "mesh": d, "material": material}


def particles(color, **numbers):
    p = {"type": "ParticleSystem", "duration": 1.0, "loop": True, "playOnAwake": True,
         "startLifetime": 0.6, "startSpeed": 2.0, "startSize": 0.25, "startColor": list(color),
         "emissionRate": 30, "burstCount": 0, "maxParticles": 80, "gravity": 0.0,
         "shapeRadius": 0.4, "spread": 1.0,
         "material": {"shader": "Particle", "color": [1, 1, 1, 1], "transparent": True}}
    p.update(numbers)
    return p


def trigger_sphere(radius):
    return {"type": "SphereCollider", "radius": radius, "isTrigger": True}


# ---------------------------------------------------------------- heroes and swords

HEROES = {
    1: {"robe": [0.86, 0.9, 0.96, 1], "sash": [0.25, 0.55, 0.95, 1], "hat": [0.15, 0.2, 0.35, 1]},
    2: {"robe": [0.9, 0.35, 0.3, 1], "sash": [0.98, 0.8, 0.3, 1], "hat": [0.35, 0.1, 0.1, 1]},
    3: {"robe": [0.3, 0.65, 0.45, 1], "sash": [0.85, 0.95, 0.6, 1], "hat": [0.1, 0.25, 0.15, 1]},
}
SKIN = [0.98, 0.84, 0.7, 1]


def hero(hero_id):
    c = HEROES[hero_id]
    model = obj("All", children=[
        obj("Robe", [mesh("cone", lit(c["robe"]), radius=0.42, height=1.25)], position=[0, 0.62, 0]),
        obj("Body", [mesh("capsule", lit(c["robe"]), radius=0.22, height=0.9)], position=[0, 1.05, 0]),
        obj("Sash", [mesh("cylinder", lit(c["sash"]), radius=0.235, height=0.1)], position=[0, 0.95, 0]),
        obj("Head", [mesh("sphere", lit(SKIN), radius=0.18)], position=[0, 1.62, 0]),
        obj("Hat", [mesh("cone", lit(c["hat"]), radius=0.2, height=0.32)], position=[0, 1.86, 0]),
        obj("Scarf", [mesh("box", lit(c["sash"]), size=[0.12, 0.04, 0.7])], position=[0, 1.38, -0.45],
            rotation=[-25, 0, 0]),
        obj("weapon", position=[0, 0.02, 0], children=[obj("weapon")]),
        # One-shot effects: each pick-up and each dash switches them off and on again.
        obj("effect_Upgrades", [particles([1.0, 0.9, 0.4, 1], startSpeed=3.0, emissionRate=40, loop=False,
                                          duration=0.3, burstCount=16)],
            position=[0, 1.0, 0], active=False),
        obj("effect_qiuck_trave", [particles([0.6, 0.85, 1.0, 0.8], startSpeed=0.5, startLifetime=0.4,
                                             emissionRate=90, shapeRadius=0.6, loop=False, duration=0.5)],
            position=[0, 0.6, -1.0], active=False),
        obj("effect_attck", [particles([1.0, 0.3, 0.25, 1], startSpeed=4.0, emissionRate=50)],
            position=[0, 1.0, 0.6], active=False),
    ])
    return obj("hero_0%d" % hero_id, [{"type": "Animator", "controller": "Animators/Hero"}],
               [model])


SWORDS = {
    1: {"length": 2.2, "width": 0.24, "blade": [0.8, 0.85, 0.9, 1], "glow": [0.6, 0.9, 1.0, 0.5]},
    2: {"length": 2.4, "width": 0.3, "blade": [0.95, 0.75, 0.35, 1], "glow": [1.0, 0.8, 0.3, 0.5]},
    3: {"length": 2.6, "width": 0.26, "blade": [0.45, 0.9, 0.65, 1], "glow": [0.4, 1.0, 0.6, 0.5]},
    4: {"length": 2.5, "width": 0.34, "blade": [0.75, 0.45, 0.95, 1], "glow": [0.8, 0.5, 1.0, 0.5]},
    5: {"length": 2.8, "width": 0.3, "blade": [0.95, 0.35, 0.3, 1], "glow": [1.0, 0.45, 0.3, 0.55]},
}


def sword(sword_id):
    s = SWORDS[sword_id]
    # The blade points along +z; the rider stands on its middle.
    return obj("weapone_%d_a" % sword_id, children=[
        obj("Blade", [mesh("blade", lit(s["blade"]), length=s["length"], width=s["width"],
                           thickness=0.06)], position=[0, 0, -s["length"] * 0.45]),
        obj("Glow", [mesh("box", unlit(s["glow"], transparent=True),
                          size=[s["width"] * 1.6, 0.02, s["length"] * 1.05])],
            position=[0, -0.03, s["length"] * 0.07]),
    ])


# ---------------------------------------------------------------- items

def item_templates():
    # 1,750 of these fill an Exploration run: one shape each, bright enough to glow.
    write("Prefabs/Item/StoneItem", obj("StoneItem", [
        trigger_sphere(1.5), {"type": "StoneItem"},
        mesh("sphere", unlit([0.45, 0.95, 1.0, 1]), radius=0.7, segments=6, rings=3)], layer=STONE))
    write("Prefabs/Item/BigStoneItem", obj("BigStoneItem", [trigger_sphere(2.5), {"type": "StoneItem"}], [
        obj("Crystal", [mesh("sphere", unlit([1.0, 0.85, 0.3, 1]), radius=1.1, segments=6, rings=3)],
            scale=[0.8, 1.5, 0.8]),
        obj("Halo", [mesh("sphere", unlit([1.0, 0.8, 0.3, 0.3], transparent=True), radius=1.9,
                          segments=12, rings=8)]),
    ], layer=STONE))
    write("Prefabs/Item/SpeedItem", obj("SpeedItem", [trigger_sphere(2.2), {"type": "SpeedItem"}], [
        obj("Arrow", [mesh("cone", unlit([0.3, 1.0, 0.5, 1]), radius=0.7, height=1.6)],
            position=[0, 0, 0.6], rotation=[90, 0, 0]),
        obj("Ring", [mesh("cylinder", unlit([0.6, 1.0, 0.8, 0.25], transparent=True), radius=1.8,
                          height=0.08)], rotation=[90, 0, 0]),
    ], layer=ITEM))
    # The two things of a Task lane must be told apart at a glance, also far ahead:
    # a hazard is a black ball bristling with long red spikes, a task item a round
    # golden lantern in a soft glow.
    spikes = [obj("Core", [mesh("sphere", lit([0.08, 0.06, 0.07, 1]), radius=0.6, segments=8, rings=6)])]
    axes = [[0, 0, 0], [180, 0, 0], [90, 0, 0], [-90, 0, 0], [0, 0, 90], [0, 0, -90],
            [45, 45, 0], [45, -45, 0], [45, 135, 0], [45, -135, 0],
            [135, 45, 0], [135, -45, 0], [135, 135, 0], [135, -135, 0]]
    for i, rot in enumerate(axes):
        # A cone is centred on its object: each one stands out from the core along its axis.
        spikes.append(obj("Spike_%d" % i, rotation=rot, children=[
            obj("Cone", [mesh("cone", unlit([0.95, 0.08, 0.05, 1]), radius=0.2, height=1.4)],
                position=[0, 1.15, 0])]))
    write("Prefabs/Item/HiddenWeapon", obj("HiddenWeapon", [trigger_sphere(1.4), {"type": "HiddenWeapon"}],
                                           spikes, layer=ITEM))
    write("Prefabs/Item/TaskItem", obj("TaskItem", [trigger_sphere(1.5), {"type": "TaskItem"}], [
        obj("Lantern", [mesh("sphere", unlit([1.0, 0.86, 0.3, 1]), radius=0.55, segments=12, rings=8)],
            scale=[1, 1.2, 1]),
        obj("Cap", [mesh("cylinder", unlit([1.0, 0.97, 0.8, 1]), radius=0.3, height=0.14)], position=[0, 0.68, 0]),
        obj("Tassel", [mesh("cylinder", unlit([1.0, 0.97, 0.8, 1]), radius=0.08, height=0.4)],
            position=[0, -0.8, 0]),
        obj("Glow", [mesh("sphere", unlit([1.0, 0.9, 0.45, 0.28], transparent=True), radius=1.1,
                          segments=12, rings=8)]),
    ], layer=ITEM))


def scenery_templates():
    write("Prefabs/Scenery/Pine", obj("Pine", [{"type": "CapsuleCollider", "radius": 0.6, "height": 12,
                                                  "center": [0, 6, 0]}], [
        obj("Trunk", [mesh("cylinder", lit([0.45, 0.3, 0.18, 1]), radius=0.45, height=4)], position=[0, 2, 0]),
        obj("Crown_1", [mesh("cone", lit([0.12, 0.4, 0.22, 1]), radius=3.2, height=5)], position=[0, 5.5, 0]),
        obj("Crown_2", [mesh("cone", lit([0.14, 0.46, 0.25, 1]), radius=2.5, height=4.2)], position=[0, 8, 0]),
        obj("Crown_3", [mesh("cone", lit([0.16, 0.52, 0.28, 1]), radius=1.7, height=3.4)], position=[0, 10.3, 0]),
    ], layer=OBSTACLE))
    write("Prefabs/Scenery/Tree", obj("Tree", [{"type": "CapsuleCollider", "radius": 0.6, "height": 9,
                                                  "center": [0, 4.5, 0]}], [
        obj("Trunk", [mesh("cylinder", lit([0.5, 0.34, 0.2, 1]), radius=0.5, height=4.5)], position=[0, 2.2, 0]),
        obj("Crown", [mesh("sphere", lit([0.3, 0.6, 0.25, 1]), radius=3.0, segments=10, rings=7)],
            position=[0, 6.2, 0], scale=[1, 0.85, 1]),
    ], layer=OBSTACLE))
    write("Prefabs/Scenery/Rock", obj("Rock", [{"type": "SphereCollider", "radius": 1.6}], [
        obj("Stone", [mesh("sphere", lit([0.55, 0.55, 0.58, 1]), radius=1.8, segments=7, rings=5)],
            scale=[1.3, 0.7, 1.0]),
    ], layer=OBSTACLE))
    write("Prefabs/Scenery/Reed", obj("Reed", children=[
        obj("Stem_%d" % i, [mesh("cylinder", lit([0.55, 0.65, 0.3, 1]), radius=0.06, height=2.2)],
            position=[0.3 * math.cos(i * 2.1), 1.1, 0.3 * math.sin(i * 2.1)], rotation=[5 * i - 5, 0, 4 - 3 * i])
        for i in range(4)
    ]))


# ---------------------------------------------------------------- scene root

def scene_root():
    # The rivals write their paths into these lines; they are a developer's aid and
    # ship hidden, so no path hangs over the map in a race or in any later run.
    line = lambda name, color: obj(name, [{"type": "LineRenderer", "positions": [], "width": 0.35,
                                           "color": color, "useWorldSpace": True, "enabled": False,
                                           "material": unlit(color, transparent=True)}])
    return obj("SceneRoot", children=[
        obj("WeaponRoot", [
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            trigger_sphere(1.2),
            {"type": "CheckCollision"},
        ], [obj("HeroRoot")], tag="Player", layer=PLAYER),
        obj("ItemRoot"),
        obj("NPCRoot"),
        obj("NPCWeaponTem", [
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            trigger_sphere(1.2),
            {"type": "CheckCollision"},
        ], tag="Untagged", layer=RIVAL, active=False),
        obj("EndPos", [{"type": "BoxCollider", "size": [16, 16, 3], "isTrigger": True}], [
            obj("PillarLeft", [mesh("cylinder", lit([0.75, 0.2, 0.15, 1]), radius=0.6, height=16)],
                position=[-7, 0, 0]),
            obj("PillarRight", [mesh("cylinder", lit([0.75, 0.2, 0.15, 1]), radius=0.6, height=16)],
                position=[7, 0, 0]),
            obj("Beam", [mesh("box", lit([0.3, 0.15, 0.1, 1]), size=[18, 1.2, 1.4])], position=[0, 8.3, 0]),
            obj("Veil", [mesh("box", unlit([1.0, 0.9, 0.5, 0.18], transparent=True), size=[13, 15, 0.1])]),
        ], layer=ITEM, active=False),  # shown by the first run that has an end point
        # Behind and above the rail, turned with its heading (the race panel keeps
        # "TaskFollow" facing along the rail), leaning part of the way toward the
        # rider's lane: the rider stays well inside the portrait screen on every lane, the
        # camera looks down the rail so that what lies ahead on all three lanes shows
        # well before the rider meets it.
        obj("VirtualCameraTask", [{"type": "VirtualCamera", "priority": 20, "follow": "TaskCameraPivot",
                                   "lookAt": "TaskCameraPivot", "followOffset": [0, 8, -17], "followSpace": 1,
                                   "damping": [0.05, 0.1, 0.05], "lookAtOffset": [0, 0, 14]}], active=False),
        obj("TaskCameraPivot", [{"type": "TaskCameraPivot", "rail": "TaskFollow", "rider": "WeaponRoot",
                                 "share": 0.4}]),
        obj("TaskFollow"),
        obj("FollowCamera", [{"type": "VirtualCamera", "priority": 10, "follow": "WeaponRoot",
                              "lookAt": "WeaponRoot", "followOffset": [0, 2.6, -8.5], "followSpace": 1,
                              "damping": [0.15, 0.2, 0.15], "lookAtOffset": [0, 1.2, 4]}]),
        obj("Global Volume", [{"type": "Volume", "weight": 1.0, "radialBlur": False,
                               "radialBlurStrength": 0.25},
                              {"type": "DashRadialBlur", "fadeSeconds": 0.15, "strength": 0.3}]),
        line("Line_1", [1.0, 0.5, 0.4, 0.6]),
        line("Line_2", [0.5, 0.7, 1.0, 0.6]),
    ])


# ---------------------------------------------------------------- maps

ARENA = 250.0  # half side: an arena of 500 x 500 gives 44 x 44 cells


def route_points(seed, count=16, z0=-215.0, z1=215.0, swing=60.0, base=42.0, rise=16.0):
    points = []
    for i in range(count):
        t = i / (count - 1)
        z = z0 + (z1 - z0) * t
        x = swing * math.sin(t * math.pi * 2.0 * (0.8 + 0.15 * seed) + seed)
        y = base + rise * math.sin(t * math.pi * 3.0 + seed * 0.7)
        points.append(r3([x, y, z]))
    return points


def task_route(seed, spacing=10.0, leg_x=110.0, south=-215.0, north=108.0, swing=16.0, base=42.0,
               rise=8.0):
    """The main line of a Task run: up one side of the arena, round a wide bend and
    back down the other side, a point every `spacing` units. Long enough for far more
    than the hundred task items a run asks for, and bent gently enough that the lanes
    beside it stay parallel and the rail ahead stays in the camera's view."""
    side = 1 if seed % 2 else -1
    steps = 400
    fine = []
    for i in range(steps + 1):  # up the first side, swaying a little
        t = i / steps
        sway = swing * math.sin(math.pi * t) ** 2 * math.sin(1.5 * math.pi * t + seed)
        fine.append((-side * leg_x + sway, south + (north - south) * t))
    for i in range(1, steps + 1):  # the bend, a half circle
        a = math.pi * i / steps
        fine.append((-side * leg_x * math.cos(a), north + leg_x * math.sin(a)))
    end = south + 15.0
    for i in range(1, steps + 1):  # back down the other side
        t = i / steps
        sway = swing * math.sin(math.pi * t) ** 2 * math.sin(1.5 * math.pi * t + 1.3 * seed)
        fine.append((side * leg_x + sway, north + (end - north) * t))
    kept, along, gone, total = [fine[0]], [0.0], 0.0, 0.0
    for i in range(1, len(fine)):
        a, b = fine[i - 1], fine[i]
        d = math.hypot(b[0] - a[0], b[1] - a[1])
        gone += d
        total += d
        if gone >= spacing or i == len(fine) - 1:
            kept.append(b)
            along.append(total)
            gone = 0.0
    return [r3([x, base + rise * math.sin(2 * math.pi * s / 300.0 + 0.7 * seed), z])
            for (x, z), s in zip(kept, along)]


def lanes(points, offset=6.0):
    left, right = [], []
    for i, p in enumerate(points):
        a = points[max(0, i - 1)]
        b = points[min(len(points) - 1, i + 1)]
        dx, dz = b[0] - a[0], b[2] - a[2]
        length = math.hypot(dx, dz) or 1.0
        # Right of the heading in a left-handed, y-up world: (dz, 0, -dx).
        rx, rz = dz / length, -dx / length
        left.append(r3([p[0] - rx * offset, p[1], p[2] - rz * offset]))
        right.append(r3([p[0] + rx * offset, p[1], p[2] + rz * offset]))
    return left, right


def line_object(name, points, color):
    return obj(name, [{"type": "LineRenderer", "positions": points, "width": 0.6, "color": color,
                       "useWorldSpace": True, "enabled": False,
                       "material": unlit(color, transparent=True)}])


def terrain_params(t):
    p = {"sizeX": 760, "sizeZ": 760, "resolution": 129, "baseHeight": t.get("base", 0.0),
         "amplitude": t["amplitude"], "featureSize": t["feature"], "octaves": 4, "seed": t["seed"],
         "origin": [0, 0, 0], "bowls": t.get("bowls", [])}
    return p


MAPS = {
    "Demo_Scene_Field": {"seed": 11, "amplitude": 7, "feature": 220, "sky": [0.45, 0.65, 0.95],
                         "fog": [0.78, 0.86, 0.95], "trees": ("Tree", 70), "rocks": 40, "pines": 0},
    "Demo_Scene_Hill": {"seed": 23, "amplitude": 17, "feature": 130, "sky": [0.4, 0.6, 0.92],
                        "fog": [0.75, 0.82, 0.92], "trees": ("Tree", 50), "rocks": 90, "pines": 40},
    "Demo_Scene_Lake_1": {"seed": 31, "amplitude": 9, "feature": 180, "water": -3.0,
                          "bowls": [{"x": 40, "z": 30, "radius": 150, "depth": 14}],
                          "sky": [0.42, 0.66, 0.98], "fog": [0.8, 0.88, 0.96], "trees": ("Tree", 60),
                          "rocks": 35, "pines": 20, "reeds": 60},
    "Demo_Scene_Lake_2": {"seed": 37, "amplitude": 10, "feature": 170, "water": -3.0,
                          "bowls": [{"x": -110, "z": -60, "radius": 110, "depth": 13},
                                    {"x": 120, "z": 110, "radius": 95, "depth": 12}],
                          "sky": [0.5, 0.62, 0.9], "fog": [0.82, 0.85, 0.93], "trees": ("Tree", 60),
                          "rocks": 40, "pines": 30, "reeds": 60},
    "Demo_Scene_Lake_3": {"seed": 41, "amplitude": 9, "feature": 160, "water": -3.0,
                          "bowls": [{"x": -140, "z": 120, "radius": 70, "depth": 12},
                                    {"x": 130, "z": -20, "radius": 80, "depth": 12},
                                    {"x": -30, "z": -150, "radius": 75, "depth": 12}],
                          "sky": [0.55, 0.7, 0.95], "fog": [0.85, 0.9, 0.96], "trees": ("Tree", 50),
                          "rocks": 30, "pines": 30, "reeds": 80},
    "Demo_Scene_Pines_1": {"seed": 53, "amplitude": 12, "feature": 150, "sky": [0.38, 0.55, 0.8],
                           "fog": [0.7, 0.78, 0.82], "trees": ("Tree", 10), "rocks": 40, "pines": 260},
    "Demo_Scene_Pines_2": {"seed": 59, "amplitude": 16, "feature": 120, "sky": [0.35, 0.5, 0.78],
                           "fog": [0.66, 0.74, 0.8], "trees": ("Tree", 10), "rocks": 60, "pines": 320},
    "Demo_Scene_Puddle": {"seed": 67, "amplitude": 6, "feature": 200, "water": -1.5,
                          "bowls": [{"x": -150 + 75 * (i % 5), "z": -140 + 70 * (i // 5), "radius": 26,
                                     "depth": 5} for i in range(20)],
                          "sky": [0.55, 0.62, 0.75], "fog": [0.8, 0.82, 0.86], "trees": ("Tree", 60),
                          "rocks": 50, "pines": 20, "reeds": 120},
}


def scatter(name, prefab, count, seed, low, high, scale=(0.8, 1.3), band=0.0):
    return obj(name, [{"type": "SceneryScatter", "prefab": prefab, "count": count, "seed": seed,
                       "areaMin": [-340, -340], "areaMax": [340, 340], "minGround": low,
                       "maxGround": high, "scaleMin": scale[0], "scaleMax": scale[1],
                       "clearBand": band, "terrain": "Terrain"}])


def camera(fog, renderer=None):
    c = {"type": "Camera", "fieldOfView": 60, "nearClip": 0.3, "farClip": 1500, "clear": 0,
         "backgroundColor": list(fog) + [1]}
    if renderer:
        c["renderer"] = renderer
    return c


def environment(sky, fog, renderer=None):
    top = [max(0, c - 0.15) for c in sky] + [1]
    return [
        obj("Main Camera", [camera(fog, renderer)], position=[0, 60, -290], rotation=[12, 0, 0],
            tag="MainCamera"),
        obj("Sun", [{"type": "Light", "color": [1.0, 0.96, 0.88, 1], "intensity": 1.1}], rotation=[50, -35, 0]),
        obj("Environment", [{"type": "RenderSettings", "ambient": [0.42, 0.45, 0.52, 1], "fog": True,
                             "fogColor": list(fog) + [1], "fogStart": 160, "fogEnd": 900,
                             "skyTop": top, "skyHorizon": list(fog) + [1], "skyBottom": list(fog) + [1]}]),
        obj("GameServices", [{"type": "AudioManager"}, {"type": "TimeManager"}, {"type": "TestQQ"}]),
        obj("FrameTime", [{"type": "FPSDisplay"}]),
    ]


# ---------------------------------------------------------------- clouds

CLOUD_BAKE = "Materials/VolumeCloud_Bake"
CLOUD_NO3DTEX = "Materials/VolumeCloud_No3DTex"


def clouds(fog, low=80.0, high=230.0):
    """The cloud volume of a map (its box is the clouds' bounds on both cloud
    materials) and the double-click switch between the two cloud variants, each
    with its own camera."""
    return [
        obj("Main Camera No3DTex", [camera(fog, "Map")], position=[0, 60, -290],
            rotation=[12, 0, 0], tag="MainCamera", active=False),
        obj("CloudVolume", [{"type": "BoundBox", "CloudMat": CLOUD_BAKE},
                            {"type": "BoundBox", "CloudMat": CLOUD_NO3DTEX, "IsShowLine": False}],
            position=[0, (low + high) / 2, 0], scale=[1500, high - low, 1500]),
        obj("CloudControl", [{"type": "GameControl", "Camera_Bake": "Main Camera",
                              "Camera_No3DTex": "Main Camera No3DTex", "CloudMat_Bake": CLOUD_BAKE,
                              "CloudMat_No3DTex": CLOUD_NO3DTEX, "ClickInterval": 0.5}]),
    ]


def map_scene(name, m):
    params = terrain_params(m)
    objects = environment(m["sky"], m["fog"], renderer="Map")
    objects += clouds(m["fog"])
    objects.append(obj("Terrain", [{"type": "MeshRenderer", "mesh": dict({"shape": "terrain"}, **params),
                                    "material": lit([1, 1, 1, 1])},
                                   dict({"type": "TerrainCollider"}, **params)], layer=GROUND))
    ground_low = -1000.0
    if "water" in m:
        objects.append(obj("Water", [mesh("plane", lit([0.25, 0.5, 0.75, 0.78], transparent=True),
                                          size=[760, 760], divisions=8)],
                           position=[0, m["water"], 0], layer=WATER))
        ground_low = m["water"] + 0.8
    scenery = []
    kind, count = m["trees"]
    scenery.append(scatter("Trees", "Prefabs/Scenery/" + kind, count, m["seed"] + 1, ground_low, 100))
    if m.get("pines"):
        scenery.append(scatter("Pines", "Prefabs/Scenery/Pine", m["pines"], m["seed"] + 2, ground_low, 100))
    scenery.append(scatter("Rocks", "Prefabs/Scenery/Rock", m["rocks"], m["seed"] + 3, -1000, 100, (0.6, 2.0)))
    if m.get("reeds") and "water" in m:
        scenery.append(scatter("Reeds", "Prefabs/Scenery/Reed", m["reeds"], m["seed"] + 4, m["water"] - 0.5,
                               m["water"] + 1.5, (0.8, 1.4)))
    objects.append(obj("Scenery", children=scenery))

    wall = lambda name, pos, size: obj(name, [{"type": "BoxCollider", "size": size}], position=pos,
                                       layer=OBSTACLE)
    objects += [wall("AirWall_X_0", [-ARENA, 150, 0], [2, 300, 2 * ARENA]),
                wall("AirWall_X_1", [ARENA, 150, 0], [2, 300, 2 * ARENA]),
                wall("AirWall_Z_0", [0, 150, -ARENA], [2 * ARENA, 300, 2]),
                wall("AirWall_Z_1", [0, 150, ARENA], [2 * ARENA, 300, 2])]

    seed = m["seed"]
    objects.append(obj("OnePieceRoot", children=[
        line_object("StartLine", [[0, 45, -200], [0, 45, -190]], [1, 1, 1, 0.5])]))
    objects.append(obj("RaceLineRoot", children=[
        line_object("Route_%d" % (i + 1), route_points(seed + i, swing=40 + 15 * i), [1.0, 0.85, 0.3, 0.7])
        for i in range(3)]))
    main = task_route(seed)
    left, right = lanes(main)
    objects.append(obj("TaskLineRoot", children=[
        line_object("Lane_1", left, [0.6, 0.9, 1.0, 0.5]),
        line_object("Lane_2", main, [1.0, 1.0, 1.0, 0.6]),
        line_object("Lane_3", right, [0.6, 0.9, 1.0, 0.5])]))
    write("Scenes/Map/" + name, {"objects": objects})


def far_ridges(fog, count=14, radius=640.0):
    """Hazy hills around the lobby that keep most of their distance from the
    orbiting camera, so that they read as far away behind the near hills."""
    color = [round(0.5 * c + 0.08, 3) for c in fog] + [1]
    hills = []
    for i in range(count):
        a = i * 2 * math.pi / count + 0.2 * math.sin(i * 3.1)
        height = 75 + 30 * math.sin(i * 1.7)
        hills.append(obj("Ridge_%d" % i, [mesh("cone", lit(color), radius=210 + 40 * math.cos(i * 2.3),
                                                height=height, segments=12)],
                         position=[radius * math.cos(a), height / 2 - 12, radius * math.sin(a)]))
    return obj("FarRidges", [{"type": "ParallaxLayer", "multiplier": 0.8, "horizontalOnly": False}],
               hills)


def main_scene():
    m = {"seed": 5, "amplitude": 10, "feature": 160}
    params = terrain_params(m)
    fog = [0.8, 0.87, 0.96]
    objects = environment([0.4, 0.6, 0.95], fog)
    # The lobby's camera circles the valley slowly behind the panels; the guide
    # shows its path among the gizmos.
    cam = objects.pop(0)
    cam["position"] = [0, 28, -120]
    cam["rotation"] = [8, 0, 0]
    guide = obj("OrbitGuide", [{"type": "LearnQuillet", "m_Radius": 120, "m_Theta": 0.05,
                                "m_Color": [1, 0.85, 0.3, 1]}], position=[0, 28, 0], rotation=[90, 0, 0])
    objects.insert(0, obj("CameraPivot", [{"type": "roution"}], [cam, guide]))
    # The entry component shares its object with the sound manager, which it needs
    # until its own destroy step has stopped the lobby music.
    objects[3]["components"].append({"type": "Main"})
    objects.append(obj("Terrain", [{"type": "MeshRenderer", "mesh": dict({"shape": "terrain"}, **params),
                                    "material": lit([1, 1, 1, 1])},
                                   dict({"type": "TerrainCollider"}, **params)], layer=GROUND))
    objects.append(obj("Scenery", [{"type": "EditorGridGuides"}], children=[
        scatter("Pines", "Prefabs/Scenery/Pine", 90, 6, -1000, 100, band=25.0),
        scatter("Rocks", "Prefabs/Scenery/Rock", 30, 7, -1000, 100, (0.6, 2.0), band=25.0)]))
    objects.append(ad_front())
    objects.append(far_ridges(fog))
    write("Scenes/Main", {"objects": objects})


def ad_front():
    """The rewarded-video front with its status line: a small text along the bottom
    edge, on a canvas of its own above the panels, never in the pointer's way."""
    status = obj("information", [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, 6], "sizeDelta": [-40, 40]},
        {"type": "Text", "text": "", "fontSize": 24, "alignment": "LowerCenter", "wrap": False,
         "color": [1, 1, 1, 0.7], "raycastTarget": False}], layer=UI)
    return obj("ADExample", [
        {"type": "RectTransform"},
        {"type": "Canvas", "referenceResolution": [1080, 1920], "match": 0.5, "sortingOrder": 20},
        {"type": "Example", "information": "ADExample/information"}], children=[status], layer=UI)


def main():
    for h in HEROES:
        write("Prefabs/hero/hero_0%d" % h, hero(h))
    for s in SWORDS:
        write("Prefabs/Weapon/weapone_%d_a" % s, sword(s))
    item_templates()
    scenery_templates()
    write("Prefabs/SceneRoot", scene_root())
    for name, m in MAPS.items():
        map_scene(name, m)
    main_scene()


if __name__ == "__main__":
    main()
