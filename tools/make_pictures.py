#!/usr/bin/env python3
"""Writes the pictures of the lobby (assets/UI/Map, Role, Weapon, Lobby) as sprite
descriptions, from the numbers the maps and heroes are built from in
make_content.py: a map's picture is its own terrain seen from its south edge,
under its own sky, with its water and its trees; a hero's picture and icon wear
the hero's own colours and stand on the hero's first sword; a sword's icon has
the sword's own blade and glow; the lobby's own marks (a video, the retreat)
follow the panel kit's palette."""

import math
import random

import make_content as content
from assetgen import write_json

# ---------------------------------------------------------------- the terrain, as the engine makes it

MASK = 0xFFFFFFFF


def _hash_noise(x, z, seed):
    h = (x * 374761393 + z * 668265263 + seed * 2246822519) & MASK
    h = ((h ^ (h >> 13)) * 1274126177) & MASK
    h ^= h >> 16
    return (h & 0xFFFFFF) / 0xFFFFFF * 2.0 - 1.0


def _smooth(t):
    return t * t * (3.0 - 2.0 * t)


def _value_noise(x, z, seed):
    x0, z0 = math.floor(x), math.floor(z)
    tx, tz = _smooth(x - x0), _smooth(z - z0)
    a, b = _hash_noise(x0, z0, seed), _hash_noise(x0 + 1, z0, seed)
    c, d = _hash_noise(x0, z0 + 1, seed), _hash_noise(x0 + 1, z0 + 1, seed)
    top = a + (b - a) * tx
    bottom = c + (d - c) * tx
    return top + (bottom - top) * tz


def terrain_height(p, x, z):
    """The ground height at (x, z) of a terrain with the parameters `p` (see
    engine/math/Heightfield.cpp: rolling noise of four octaves, bowls pressed in)."""
    h, amp, freq, total = 0.0, 1.0, 1.0 / max(1.0, p["featureSize"]), 0.0
    for o in range(max(1, p["octaves"])):
        h += _value_noise(x * freq, z * freq, (p["seed"] + o * 1013) & MASK) * amp
        total += amp
        amp *= 0.5
        freq *= 2.0
    height = p["baseHeight"] + h / total * p["amplitude"]
    for bowl in p["bowls"]:
        d = math.hypot(x - bowl["x"], z - bowl["z"])
        if d < bowl["radius"]:
            height -= bowl["depth"] * _smooth(1.0 - d / bowl["radius"])
    return height


# The terrain mesh's colours by height, low to high (engine/render/MeshFactory.cpp).
GRASS = (0.32, 0.55, 0.25)
EARTH = (0.55, 0.47, 0.33)
ROCK = (0.62, 0.62, 0.64)
WATER = (0.25, 0.5, 0.75)  # the water plane's colour in the map scenes


def mix(a, b, t):
    return [a[i] + (b[i] - a[i]) * t for i in range(3)]


def ground_colour(t):
    return mix(GRASS, EARTH, t / 0.6) if t < 0.6 else mix(EARTH, ROCK, (t - 0.6) / 0.4)


def r4(v):
    return round(v, 4)


def pt(x, y):
    return [r4(x), r4(y)]


# ---------------------------------------------------------------- map pictures

MAP_SCENES = ["Demo_Scene_Field", "Demo_Scene_Hill", "Demo_Scene_Lake_1"]  # map ids 1 to 3

HORIZON = 0.62    # picture height of the horizon
EYE = 55.0        # the viewer's height above the ground's zero, in world units
LIFT = 2.4        # hills drawn taller than they are, so that a gentle field still reads
FOCAL = 1.6       # picture heights per (world unit / distance)
EYE_Z = -420.0    # the viewer stands south of the map and looks north
ROWS = [330, 230, 140, 60, -20, -100, -180]  # depths of the ridgelines, far to near
SAMPLES = 41


def screen_y(height, z):
    return HORIZON + (height * LIFT - EYE) * FOCAL / (z - EYE_Z)


def map_picture(scene):
    m = content.MAPS[scene]
    p = content.terrain_params(m)
    half = p["sizeX"] / 2
    xs = [-half + 2 * half * i / (SAMPLES - 1) for i in range(SAMPLES)]
    profiles = [[terrain_height(p, x, z) for x in xs] for z in ROWS]
    # Heights as fractions of the whole field's range, as the terrain mesh colours them.
    field = [terrain_height(p, -half + 2 * half * i / 32, -half + 2 * half * j / 32)
             for i in range(33) for j in range(33)]
    low, span = min(field), max(0.001, max(field) - min(field))
    sky, fog = m["sky"], m["fog"]
    top = [max(0.0, c - 0.15) for c in sky]

    layers = [{"shape": "solid", "color": list(fog)},
              {"shape": "gradient", "rect": [0, HORIZON - 0.04, 1, 1], "from": list(fog), "to": top}]
    # The sun in the quarter the scenes' light comes from, with a soft glow.
    for i in range(12, 0, -1):
        layers.append({"shape": "circle", "center": [0.78, 0.82], "radius": r4(0.085 + 0.014 * i),
                       "color": [1.0, 0.97, 0.85, 0.05]})
    layers.append({"shape": "circle", "center": [0.78, 0.82], "radius": 0.085, "color": [1.0, 0.97, 0.86]})
    rng = random.Random(m["seed"])
    for _ in range(3):
        layers += cloud(rng.uniform(0.08, 0.6), rng.uniform(0.74, 0.92), rng.uniform(0.12, 0.2), sky)

    water = m.get("water")
    for row, (z, heights) in enumerate(zip(ROWS, profiles)):
        near = row / (len(ROWS) - 1)  # 0 for the farthest ridge, 1 for the nearest
        haze = 0.75 * (1 - near) ** 1.4
        dry = [h for h in heights if water is None or h >= water] or heights
        mean = sum(dry) / len(dry)
        colour = mix(ground_colour(0.5 * (mean - low) / span), fog, haze)
        colour = [c * (1.0 - 0.18 * near) for c in colour]  # nearer ground in the hills' shade
        ground = [h if water is None else max(h, water) for h in heights]
        ridge = [pt(i / (SAMPLES - 1), screen_y(h, z)) for i, h in enumerate(ground)]
        layers.append({"shape": "polygon", "points": [pt(0, 0)] + ridge + [pt(1, 0)], "color": colour})
        if water is not None:
            nearer = row + 1 < len(ROWS)
            below = [screen_y(max(h, water), ROWS[row + 1]) for h in profiles[row + 1]] if nearer else None
            layers += lake_surface(heights, z, water, fog, haze, below)
        if row >= 2:
            layers += vegetation(m, xs, heights, z, water, rng, near, fog, haze)
    return {"size": [640, 384], "layers": layers}


def cloud(x, y, w, sky):
    # Opaque puffs over a flat base, so that overlaps do not show.
    colour = mix((1, 1, 1), sky, 0.12)
    puffs = [{"shape": "roundedRect", "rect": [r4(x - w / 2), r4(y - 0.02), r4(x + w / 2), r4(y + 0.03)],
              "radius": 0.025, "color": colour}]
    for k, (dx, r) in enumerate([(-0.28, 0.045), (-0.05, 0.07), (0.2, 0.055)]):
        puffs.append({"shape": "circle", "center": pt(x + dx * w, y + 0.02 + r * 0.4), "radius": r4(r * w / 0.16),
                      "color": colour})
    return puffs


def lake_surface(heights, z, water, fog, haze, below):
    """The water at depth z, wherever the ground there dips below it: from the water
    line down to the next nearer ridge (`below`, picture heights per sample), which
    covers the rest; in front of the nearest ridge, a band of shore water."""
    level = screen_y(water, z)
    colour = mix(WATER, fog, haze * 0.8)
    shine = [min(1.0, c + 0.16) for c in colour]
    out = []
    i = 0
    while i < SAMPLES:
        if heights[i] >= water:
            i += 1
            continue
        j = i
        while j + 1 < SAMPLES and heights[j + 1] < water:
            j += 1
        a = _crossing(heights, i - 1, i, water) if i > 0 else 0.0
        b = _crossing(heights, j, j + 1, water) if j + 1 < SAMPLES else 1.0
        if below is None:
            bottom = [pt(b, level - 0.05), pt(a, level - 0.05)]
        else:
            bottom = [pt(b, min(level, below[min(j + 1, SAMPLES - 1)]) - 0.01)]
            bottom += [pt(k / (SAMPLES - 1), min(level, below[k]) - 0.01) for k in range(j, i - 1, -1)]
            bottom.append(pt(a, min(level, below[max(i - 1, 0)]) - 0.01))
        out.append({"shape": "polygon", "color": colour,
                    "points": [pt(a, level), pt(b, level)] + bottom})
        out.append({"shape": "polygon", "color": shine + [0.8],
                    "points": [pt(a, level - 0.008), pt(b, level - 0.008), pt(b, level), pt(a, level)]})
        i = j + 1
    return out


def _crossing(heights, i, j, water):
    # Where the ground between samples i and j meets the water, as a picture x.
    t = (water - heights[i]) / (heights[j] - heights[i])
    return (i + t) / (SAMPLES - 1)


def vegetation(m, xs, heights, z, water, rng, near, fog, haze):
    """Trees and pines along a ridge, as many as the map scatters, above its water."""
    trees = m["trees"][1]
    pines = m.get("pines", 0)
    count = int((trees + pines) / 14 * (0.5 + near))
    out = []
    scale = 0.035 + 0.05 * near
    for _ in range(count):
        i = rng.randrange(1, SAMPLES - 1)
        h = heights[i]
        if water is not None and h < water + 0.8:
            continue
        x = i / (SAMPLES - 1) + rng.uniform(-0.01, 0.01)
        y = screen_y(h, z) - 0.004
        pine = rng.random() < pines / max(1, trees + pines)
        if pine:
            colour = mix((0.13, 0.3, 0.2), fog, haze)
            out.append({"shape": "polygon", "color": colour,
                        "points": [pt(x - scale * 0.35, y), pt(x + scale * 0.35, y), pt(x, y + scale * 1.6)]})
        else:
            colour = mix((0.2, 0.42, 0.2), fog, haze)
            out.append({"shape": "polygon", "color": mix((0.35, 0.25, 0.15), fog, haze),
                        "points": [pt(x - scale * 0.06, y), pt(x + scale * 0.06, y), pt(x, y + scale * 0.8)]})
            out.append({"shape": "circle", "center": pt(x, y + scale * 0.85), "radius": r4(scale * 0.32),
                        "color": colour})
    return out


# ---------------------------------------------------------------- heroes

SKIN = content.SKIN[:3]
HAIR = [0.1, 0.08, 0.08]


def shade(c, f):
    return [max(0.0, min(1.0, v * f)) for v in c[:3]]


def figure(hero_id, cx, base, size):
    """The hero standing on its sword: robe, sleeves, sash, head under a wide hat, a
    scarf in the wind. `base` is where the feet stand, `size` the figure's height,
    both in picture fractions (of the width for x, of the height for y)."""
    c = content.HEROES[hero_id]
    robe, sash, hat = c["robe"][:3], c["sash"][:3], c["hat"][:3]
    s = size
    x = lambda f: cx + s * f * 0.8  # the picture is taller than wide: keep the figure slim
    y = lambda f: base + s * f
    head = (x(0), y(0.77))
    scarf = [pt(x(0.06), y(0.66)), pt(x(0.2), y(0.7)), pt(x(0.34), y(0.66)), pt(x(0.5), y(0.7)),
             pt(x(0.62), y(0.66)), pt(x(0.5), y(0.65)), pt(x(0.34), y(0.61)), pt(x(0.2), y(0.64)),
             pt(x(0.06), y(0.61))]
    return [
        {"shape": "polygon", "color": shade(sash, 0.8), "points": scarf},
        # The robe flares to the feet; its shaded side gives it a body.
        {"shape": "polygon", "color": robe,
         "points": [pt(x(-0.25), y(0)), pt(x(0.25), y(0)), pt(x(0.13), y(0.66)), pt(x(-0.13), y(0.66))]},
        {"shape": "polygon", "color": shade(robe, 0.8),
         "points": [pt(x(0.03), y(0)), pt(x(0.25), y(0)), pt(x(0.13), y(0.66)), pt(x(0.03), y(0.66))]},
        {"shape": "polygon", "color": shade(robe, 0.7),
         "points": [pt(x(-0.02), y(0.44)), pt(x(0.02), y(0.44)), pt(x(0.04), y(0)), pt(x(-0.04), y(0))]},
        # Wide sleeves falling from the shoulders, hands at their ends.
        {"shape": "polygon", "color": shade(robe, 0.92),
         "points": [pt(x(-0.12), y(0.66)), pt(x(-0.2), y(0.64)), pt(x(-0.3), y(0.38)), pt(x(-0.16), y(0.36))]},
        {"shape": "polygon", "color": shade(robe, 0.7),
         "points": [pt(x(0.12), y(0.66)), pt(x(0.2), y(0.64)), pt(x(0.3), y(0.38)), pt(x(0.16), y(0.36))]},
        {"shape": "circle", "center": pt(x(-0.23), y(0.355)), "radius": r4(s * 0.03), "color": SKIN},
        {"shape": "circle", "center": pt(x(0.23), y(0.355)), "radius": r4(s * 0.03), "color": SKIN},
        {"shape": "roundedRect", "rect": [r4(x(-0.15)), r4(y(0.45)), r4(x(0.15)), r4(y(0.5))], "radius": 0.008,
         "color": sash},
        {"shape": "roundedRect", "rect": [r4(x(-0.035)), r4(y(0.64)), r4(x(0.035)), r4(y(0.7))], "radius": 0.0,
         "color": shade(SKIN, 0.9)},
        {"shape": "circle", "center": pt(*head), "radius": r4(s * 0.085), "color": SKIN},
        {"shape": "circle", "center": pt(x(-0.035), y(0.765)), "radius": r4(s * 0.009), "color": HAIR},
        {"shape": "circle", "center": pt(x(0.035), y(0.765)), "radius": r4(s * 0.009), "color": HAIR},
        # A wide hat: brim, crown and a knot in the sash's colour.
        {"shape": "polygon", "color": shade(hat, 0.8),
         "points": [pt(x(-0.27), y(0.82)), pt(x(0.27), y(0.82)), pt(x(0.2), y(0.855)), pt(x(-0.2), y(0.855))]},
        {"shape": "polygon", "color": hat, "points": [pt(x(-0.2), y(0.85)), pt(x(0.2), y(0.85)), pt(x(0), y(0.96))]},
        {"shape": "circle", "center": pt(x(0), y(0.96)), "radius": r4(s * 0.016), "color": sash},
    ]


def sword_under(cx, base, length, sword_id):
    blade = content.SWORDS[sword_id]["blade"][:3]
    glow = content.SWORDS[sword_id]["glow"][:3]
    half = length / 2
    return [
        {"shape": "polygon", "color": glow + [0.45],
         "points": [pt(cx - half * 1.08, base - 0.012), pt(cx + half * 1.05, base - 0.02),
                    pt(cx + half * 1.05, base + 0.012), pt(cx - half * 1.08, base + 0.004)]},
        {"shape": "polygon", "color": blade,
         "points": [pt(cx - half, base - 0.006), pt(cx + half * 0.82, base - 0.008), pt(cx + half, base),
                    pt(cx + half * 0.82, base + 0.008), pt(cx - half, base + 0.006)]},
        {"shape": "roundedRect", "rect": [r4(cx - half - 0.05), r4(base - 0.01), r4(cx - half + 0.01),
                                          r4(base + 0.01)], "radius": 0.01, "color": [0.95, 0.77, 0.38]},
    ]


def hero_picture(hero_id):
    c = content.HEROES[hero_id]
    sash = c["sash"][:3]
    layers = []
    # A glow in the hero's colour behind the figure, fading out to nothing.
    for i in range(16, 0, -1):
        layers.append({"shape": "circle", "center": [0.5, 0.56], "radius": r4(0.12 + 0.0225 * i),
                       "color": sash + [0.04]})
    # Clouds the sword rides on, one soft colour so that they overlap cleanly.
    for k, (x, r) in enumerate([(0.24, 0.06), (0.37, 0.085), (0.54, 0.08), (0.7, 0.065), (0.81, 0.045)]):
        layers.append({"shape": "circle", "center": [x, 0.13 + 0.02 * (k % 2)], "radius": r,
                       "color": mix((1, 1, 1), sash, 0.12)})
    layers += sword_under(0.5, 0.2, 0.78, hero_id)
    layers += figure(hero_id, 0.5, 0.205, 0.74)
    return {"size": [400, 560], "layers": layers}


def bust(hero_id):
    """Head and shoulders inside the unit disc of an icon: the shoulders end on the
    disc's edge, so nothing reaches its corners."""
    c = content.HEROES[hero_id]
    robe, sash, hat = c["robe"][:3], c["sash"][:3], c["hat"][:3]
    edge = lambda a: pt(0.5 + 0.455 * math.cos(math.radians(a)), 0.5 + 0.455 * math.sin(math.radians(a)))
    arc = [edge(a) for a in range(200, 341, 10)]
    shoulders = [pt(0.86, 0.3), pt(0.66, 0.42), pt(0.34, 0.42), pt(0.14, 0.3)]
    head = (0.5, 0.56)
    return [
        {"shape": "polygon", "color": robe, "points": arc + shoulders},
        {"shape": "polygon", "color": shade(robe, 0.8),
         "points": [pt(0.5, 0.42)] + [edge(a) for a in range(270, 341, 10)] + [pt(0.86, 0.3), pt(0.66, 0.42)]},
        {"shape": "polygon", "color": sash,
         "points": [pt(0.42, 0.42), pt(0.58, 0.42), pt(0.53, 0.2), pt(0.47, 0.2)]},
        {"shape": "circle", "center": pt(*head), "radius": 0.15, "color": SKIN},
        {"shape": "circle", "center": pt(0.445, 0.55), "radius": 0.016, "color": HAIR},
        {"shape": "circle", "center": pt(0.555, 0.55), "radius": 0.016, "color": HAIR},
        {"shape": "polygon", "color": shade(hat, 0.8),
         "points": [pt(0.16, 0.63), pt(0.84, 0.63), pt(0.74, 0.68), pt(0.26, 0.68)]},
        {"shape": "polygon", "color": hat, "points": [pt(0.26, 0.675), pt(0.74, 0.675), pt(0.5, 0.86)]},
        {"shape": "circle", "center": pt(0.5, 0.86), "radius": 0.025, "color": sash},
    ]


def hero_icon(hero_id):
    sash = content.HEROES[hero_id]["sash"][:3]
    layers = [
        {"shape": "circle", "radius": 0.49, "color": shade(sash, 0.45)},
        {"shape": "gradient", "rect": [0.045, 0.045, 0.955, 0.955], "radius": 0.455, "from": shade(sash, 0.55),
         "to": shade(sash, 1.1)},
    ]
    layers += bust(hero_id)
    layers.append({"shape": "ring", "radius": 0.47, "width": 0.05, "color": [0.95, 0.77, 0.38]})
    return {"size": [192, 192], "layers": layers}


def sword_icon(sword_id):
    """The sword lying across its slot, point up and to the right, in its glow."""
    sw = content.SWORDS[sword_id]
    blade, glow = sw["blade"][:3], sw["glow"][:3]
    width = 0.05 + sw["width"] * 0.12  # broader blades look broader
    along = (math.cos(math.radians(45)), math.sin(math.radians(45)))
    across = (-along[1], along[0])

    def at(t, w):  # t along the blade from the hilt's end, w across it
        return pt(0.5 + along[0] * t + across[0] * w, 0.5 + along[1] * t + across[1] * w)

    tip = 0.4
    layers = [{"shape": "circle", "radius": 0.42, "color": glow + [0.18]},
              {"shape": "circle", "radius": 0.3, "color": glow + [0.2]},
              {"shape": "polygon", "color": shade(blade, 0.75),
               "points": [at(-0.12, 0), at(tip - 0.1, 0), at(tip, 0), at(tip - 0.1, -width), at(-0.12, -width)]},
              {"shape": "polygon", "color": blade,
               "points": [at(-0.12, 0), at(-0.12, width), at(tip - 0.1, width), at(tip, 0)]},
              {"shape": "polygon", "color": [0.95, 0.77, 0.38],
               "points": [at(-0.15, -width * 2.4), at(-0.12, -width * 2.4), at(-0.12, width * 2.4),
                          at(-0.15, width * 2.4)]},
              {"shape": "polygon", "color": [0.42, 0.27, 0.1],
               "points": [at(-0.38, -width * 0.55), at(-0.15, -width * 0.55), at(-0.15, width * 0.55),
                          at(-0.38, width * 0.55)]},
              {"shape": "circle", "center": at(-0.4, 0), "radius": r4(width * 0.8), "color": [0.95, 0.77, 0.38]}]
    return {"size": [160, 160], "layers": layers}


def video_icon():
    # The mark of a button that plays a rewarded video: a play sign in a screen.
    return {"size": [96, 96], "layers": [
        {"shape": "roundedRect", "rect": [0.06, 0.16, 0.94, 0.84], "radius": 0.16, "color": [0.2, 0.12, 0.05]},
        {"shape": "roundedRect", "rect": [0.12, 0.22, 0.88, 0.78], "radius": 0.12, "color": [1.0, 0.9, 0.62]},
        {"shape": "polygon", "points": [[0.4, 0.34], [0.4, 0.66], [0.66, 0.5]], "color": [0.2, 0.12, 0.05]},
    ]}


def retreat_icon():
    # The idle retreat: a figure sitting in meditation under a glowing halo.
    return {"size": [96, 96], "layers": [
        {"shape": "ring", "center": [0.5, 0.62], "radius": 0.3, "width": 0.06, "color": [1.0, 0.9, 0.62]},
        {"shape": "circle", "center": [0.5, 0.64], "radius": 0.11, "color": [0.97, 0.94, 0.86]},
        {"shape": "polygon", "color": [0.97, 0.94, 0.86],
         "points": [[0.14, 0.12], [0.86, 0.12], [0.78, 0.26], [0.62, 0.3], [0.6, 0.5], [0.4, 0.5], [0.38, 0.3],
                    [0.22, 0.26]]},
    ]}


def pictures():
    out = {"UI/Lobby/Video": video_icon(), "UI/Lobby/Retreat": retreat_icon()}
    for sword_id in content.SWORDS:
        out["UI/Weapon/WeaponIcon_%d" % sword_id] = sword_icon(sword_id)
    for map_id, scene in enumerate(MAP_SCENES, start=1):
        out["UI/Map/Map_%d" % map_id] = map_picture(scene)
    for hero_id in content.HEROES:
        out["UI/Role/Hero_%d" % hero_id] = hero_picture(hero_id)
        out["UI/Role/HeroIcon_%d" % hero_id] = hero_icon(hero_id)
    return out


def main():
    for path, description in pictures().items():
        write_json(path, description, compact=True)


if __name__ == "__main__":
    main()
