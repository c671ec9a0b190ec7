"""The panel kit: one palette, one frame style, placement helpers and one short
block per control. make_panels.py describes the game's panels with it; see
tools/README.md for how to write one.

Units are canvas units of the 1080 x 1920 portrait reference canvas; x runs right
and y up, as in the UI toolkit. A sprite pixel is one canvas unit, so the frame
sprites below are drawn at the size they are seen at.
"""

# ---------------------------------------------------------------- palette

INK = (0.055, 0.07, 0.12, 1)        # the darkest surface: backdrops, wells
INK_2 = (0.1, 0.13, 0.2, 1)         # panel surface
INK_3 = (0.18, 0.22, 0.33, 1)       # raised: cards, tracks, dark buttons
GOLD = (0.95, 0.77, 0.38, 1)        # the accent: rims, primary buttons, titles
GOLD_HI = (1.0, 0.9, 0.62, 1)
GOLD_LO = (0.66, 0.45, 0.18, 1)
JADE = (0.3, 0.72, 0.6, 1)          # the second accent: gauges, second buttons
JADE_HI = (0.55, 0.9, 0.78, 1)
JADE_LO = (0.14, 0.42, 0.36, 1)
CINNABAR = (0.85, 0.3, 0.24, 1)     # warnings, prices the player cannot pay
PAPER = (0.97, 0.94, 0.86, 1)       # main text on dark
MIST = (0.7, 0.76, 0.86, 1)         # secondary text on dark
SOOT = (0.2, 0.12, 0.05, 1)         # text on gold and jade
WHITE = (1, 1, 1, 1)
CLEAR = (1, 1, 1, 0)
DIM = (0.02, 0.03, 0.06, 0.62)      # full-screen backdrop behind a dialog


def alpha(color, a):
    return (color[0], color[1], color[2], a)


def rgb(color):
    return list(color[:3])


# ---------------------------------------------------------------- sprites (frame style)

COMMON = "UI/Common/"
PANEL = COMMON + "Panel"            # dialog and toast frame: gold rim, inner hairline, ink body
BUTTON = COMMON + "Button"          # primary button: gold
BUTTON_JADE = COMMON + "ButtonJade"  # second button: jade
BUTTON_DARK = COMMON + "ButtonDark"  # quiet button and tab: ink with a gold rim
SELECTED = COMMON + "Selected"      # the "on" frame of tabs and slots: a gold glow rim
ROUNDED = COMMON + "Rounded"        # white rounded box, tinted by the image colour
CIRCLE = COMMON + "Circle"          # white disc: round buttons, radial fills, stick
RING = COMMON + "Ring"              # white ring: icon frames, stick rim
CHECK = COMMON + "Check"
ARROW_LEFT = COMMON + "ArrowLeft"
ARROW_RIGHT = COMMON + "ArrowRight"
LOCK = COMMON + "Lock"
STONE = COMMON + "Stone"            # the spirit stone, for prices and the balance
MOUNTAINS = COMMON + "Mountains"    # full-screen backdrop: night sky over ink mountains

# Sprites that stretch as nine slices (their "border" stays unstretched).
SLICED = {PANEL, BUTTON, BUTTON_JADE, BUTTON_DARK, SELECTED, ROUNDED}


def _pill_button(body_from, body_to, edge):
    return {
        "size": [160, 104], "border": [48, 48, 48, 48],
        "layers": [
            {"shape": "roundedRect", "rect": [0, 0, 1, 0.96], "radius": 0.46, "color": rgb(edge)},
            {"shape": "gradient", "rect": [0.02, 0.07, 0.98, 0.99], "radius": 0.44,
             "from": rgb(body_from), "to": rgb(body_to)},
            {"shape": "roundedRect", "rect": [0.08, 0.56, 0.92, 0.9], "radius": 0.3,
             "color": [1, 1, 1, 0.22]},
        ],
    }


def sprite_descriptions():
    """The common sprites, by resource path, as SpritePainter descriptions."""
    px = 1 / 128.0  # one pixel of the 128-pixel frames, as a fraction
    return {
        PANEL: {
            "size": [128, 128], "border": [44, 44, 44, 44],
            "layers": [
                {"shape": "roundedRect", "radius": 0.24, "color": rgb(GOLD_LO)},
                {"shape": "roundedRect", "rect": [3 * px, 3 * px, 1 - 3 * px, 1 - 3 * px],
                 "radius": 0.22, "color": list(alpha(INK, 0.96))},
                {"shape": "roundedRect", "rect": [9 * px, 9 * px, 1 - 9 * px, 1 - 9 * px],
                 "radius": 0.18, "color": list(alpha(GOLD, 0.45))},
                {"shape": "gradient", "rect": [11 * px, 11 * px, 1 - 11 * px, 1 - 11 * px],
                 "radius": 0.165, "from": list(alpha(INK, 0.96)), "to": list(alpha(INK_2, 0.96))},
            ],
        },
        BUTTON: _pill_button(GOLD_LO, GOLD_HI, (0.42, 0.27, 0.1)),
        BUTTON_JADE: _pill_button(JADE_LO, JADE_HI, (0.07, 0.24, 0.2)),
        BUTTON_DARK: {
            "size": [160, 104], "border": [48, 48, 48, 48],
            "layers": [
                {"shape": "roundedRect", "radius": 0.46, "color": rgb(GOLD_LO)},
                {"shape": "gradient", "rect": [0.02, 0.035, 0.98, 0.965], "radius": 0.44,
                 "from": rgb(INK_2), "to": rgb(INK_3)},
            ],
        },
        SELECTED: {
            "size": [128, 128], "border": [44, 44, 44, 44],
            "layers": [
                {"shape": "roundedRect", "radius": 0.26, "width": 8 * px, "color": list(alpha(GOLD_HI, 0.3))},
                {"shape": "roundedRect", "rect": [3 * px, 3 * px, 1 - 3 * px, 1 - 3 * px],
                 "radius": 0.24, "width": 5 * px, "color": rgb(GOLD)},
                {"shape": "roundedRect", "rect": [8 * px, 8 * px, 1 - 8 * px, 1 - 8 * px],
                 "radius": 0.2, "color": list(alpha(GOLD, 0.18))},
            ],
        },
        ROUNDED: {
            "size": [64, 64], "border": [22, 22, 22, 22],
            "layers": [{"shape": "roundedRect", "radius": 0.34, "color": [1, 1, 1]}],
        },
        CIRCLE: {"size": [128, 128], "layers": [{"shape": "circle", "radius": 0.49, "color": [1, 1, 1]}]},
        RING: {"size": [128, 128],
               "layers": [{"shape": "ring", "radius": 0.455, "width": 0.07, "color": [1, 1, 1]}]},
        CHECK: {
            "size": [96, 96],
            "layers": [{"shape": "polygon", "color": rgb(GOLD_HI),
                        "points": [[0.12, 0.52], [0.25, 0.64], [0.42, 0.46], [0.78, 0.86],
                                   [0.9, 0.74], [0.42, 0.2]]}],
        },
        ARROW_LEFT: _arrow(left=True),
        ARROW_RIGHT: _arrow(left=False),
        LOCK: {
            "size": [96, 112],
            "layers": [
                {"shape": "ring", "center": [0.5, 0.6], "radius": 0.27, "width": 0.1, "color": rgb(GOLD_LO)},
                {"shape": "gradient", "rect": [0.12, 0.06, 0.88, 0.58], "radius": 0.12,
                 "from": rgb(GOLD_LO), "to": rgb(GOLD_HI)},
                {"shape": "circle", "center": [0.5, 0.38], "radius": 0.08, "color": rgb(INK)},
                {"shape": "polygon", "points": [[0.46, 0.36], [0.54, 0.36], [0.56, 0.18], [0.44, 0.18]],
                 "color": rgb(INK)},
            ],
        },
        STONE: {
            "size": [96, 96],
            "layers": [
                {"shape": "polygon", "color": rgb(JADE_LO),
                 "points": [[0.5, 0.04], [0.88, 0.42], [0.72, 0.82], [0.28, 0.82], [0.12, 0.42]]},
                {"shape": "polygon", "color": rgb(JADE),
                 "points": [[0.5, 0.1], [0.8, 0.43], [0.66, 0.76], [0.34, 0.76], [0.2, 0.43]]},
                {"shape": "polygon", "color": rgb(JADE_HI),
                 "points": [[0.34, 0.76], [0.66, 0.76], [0.56, 0.5], [0.44, 0.5]]},
                {"shape": "polygon", "color": [1, 1, 1, 0.7],
                 "points": [[0.36, 0.7], [0.46, 0.7], [0.4, 0.56]]},
            ],
        },
        MOUNTAINS: {
            "size": [360, 640],
            "layers": [
                {"shape": "gradient", "from": rgb(INK), "to": [0.16, 0.22, 0.36]},
            ] + [
                # The moon's glow: thin steps that read as one soft fall-off.
                {"shape": "circle", "center": [0.72, 0.8], "radius": 0.1 + 0.015 * i,
                 "color": list(alpha(GOLD_HI, 0.022))} for i in range(10, 0, -1)
            ] + [
                {"shape": "circle", "center": [0.72, 0.8], "radius": 0.1, "color": [1.0, 0.95, 0.82, 0.92]},
                {"shape": "polygon", "color": [0.14, 0.18, 0.29],
                 "points": [[0, 0.3], [0.12, 0.46], [0.22, 0.4], [0.38, 0.58], [0.5, 0.47], [0.62, 0.53],
                            [0.8, 0.41], [0.9, 0.47], [1, 0.4], [1, 0], [0, 0]]},
                {"shape": "polygon", "color": [0.1, 0.13, 0.21],
                 "points": [[0, 0.22], [0.16, 0.3], [0.3, 0.26], [0.46, 0.36], [0.6, 0.28], [0.76, 0.33],
                            [1, 0.24], [1, 0], [0, 0]]},
                {"shape": "polygon", "color": rgb(INK),
                 "points": [[0, 0.12], [0.2, 0.17], [0.42, 0.13], [0.64, 0.18], [0.84, 0.14], [1, 0.16],
                            [1, 0], [0, 0]]},
            ],
        },
    }


def _arrow(left):
    pts = [[0.66, 0.1], [0.82, 0.24], [0.52, 0.5], [0.82, 0.76], [0.66, 0.9], [0.22, 0.5]]
    if not left:
        pts = [[1 - x, y] for x, y in pts]
    shadow = [[x + (0.03 if left else -0.03), y - 0.04] for x, y in pts]
    return {"size": [96, 96], "layers": [
        {"shape": "polygon", "points": shadow, "color": list(alpha(INK, 0.6))},
        {"shape": "polygon", "points": pts, "color": rgb(GOLD)},
    ]}


# ---------------------------------------------------------------- text styles

class Style:
    """A text look: size in canvas units, colour and alignment. The sizes are for the
    1080-wide reference: 36 is the smallest that stays readable on a phone."""

    def __init__(self, size, color, align="MiddleCenter"):
        self.size, self.color, self.align = size, color, align

    def but(self, size=None, color=None, align=None):
        return Style(size or self.size, color or self.color, align or self.align)


TITLE = Style(64, GOLD_HI)
HEADING = Style(52, PAPER)
BODY = Style(44, PAPER)
NOTE = Style(36, MIST)
NUMBER = Style(48, GOLD_HI)
LABEL = Style(46, SOOT)           # on gold and jade buttons
LABEL_LIGHT = Style(46, PAPER)    # on dark buttons and tabs


# ---------------------------------------------------------------- what every panel leaves free
# Two parts of the screen hold text that the game draws over every panel, so no
# control of a panel goes there (the PanelLayout test checks it at 540 x 960 and
# 1080 x 1920):
# - the top left corner, where the frame-time label shows (FPSDisplay::TextBox:
#   at most 715 x 95 canvas units, the widest label with its outline);
# - a line along the bottom edge, the rewarded-video front's status line (the
#   main scene's "information" text, 6 to 46 units up).
FRAME_TIME_CORNER = (720, 100)     # width, height from the top left corner
STATUS_LINE = 50                   # height from the bottom edge


# ---------------------------------------------------------------- placement

ANCHORS = {
    "centre": (0.5, 0.5), "top": (0.5, 1), "bottom": (0.5, 0), "left": (0, 0.5), "right": (1, 0.5),
    "top_left": (0, 1), "top_right": (1, 1), "bottom_left": (0, 0), "bottom_right": (1, 0),
}


class At:
    """Where a rectangle sits in its parent: the RectTransform's five values."""

    def __init__(self, anchor_min, anchor_max, pivot, position, size):
        self.anchor_min, self.anchor_max, self.pivot = anchor_min, anchor_max, pivot
        self.position, self.size = position, size

    def moved(self, x=0, y=0):
        return At(self.anchor_min, self.anchor_max, self.pivot,
                  (self.position[0] + x, self.position[1] + y), self.size)

    def component(self):
        return {"type": "RectTransform", "anchorMin": list(self.anchor_min), "anchorMax": list(self.anchor_max),
                "pivot": list(self.pivot), "anchoredPosition": list(self.position), "sizeDelta": list(self.size)}


def _anchor(name):
    if name not in ANCHORS:
        raise ValueError("unknown anchor %r (one of %s)" % (name, ", ".join(sorted(ANCHORS))))
    return ANCHORS[name]


def pin(anchor, w, h, x=0, y=0):
    """A w x h box held at a point of its parent ("top_left", "centre", ...), the same
    point of the box on it, moved by x, y: pin("top", 1000, 160, y=-40) hangs 40 below the top."""
    a = _anchor(anchor)
    return At(a, a, a, (x, y), (w, h))


def fill(inset=0, left=None, right=None, top=None, bottom=None):
    """Stretched over the whole parent, `inset` in from every edge (or per edge)."""
    l, r, t, b = [inset if v is None else v for v in (left, right, top, bottom)]
    return At((0, 0), (1, 1), (0.5, 0.5), ((l - r) / 2, (b - t) / 2), (-(l + r), -(t + b)))


def band(edge, thickness, inset=0, margin=0):
    """A strip along one edge of the parent ("top", "bottom", "left", "right"),
    stretched along that edge less `margin` at both ends, `inset` in from it."""
    if edge == "top":
        return At((0, 1), (1, 1), (0.5, 1), (0, -inset), (-2 * margin, thickness))
    if edge == "bottom":
        return At((0, 0), (1, 0), (0.5, 0), (0, inset), (-2 * margin, thickness))
    if edge == "left":
        return At((0, 0), (0, 1), (0, 0.5), (inset, 0), (thickness, -2 * margin))
    if edge == "right":
        return At((1, 0), (1, 1), (1, 0.5), (-inset, 0), (thickness, -2 * margin))
    raise ValueError("unknown edge %r" % (edge,))


def row(count, w, h, gap=0, anchor="centre", x=0, y=0):
    """`count` boxes left to right, held together as one box by pin(anchor, ..., x, y).
    Each box's own position is its centre, so code that reads local x gets the middle."""
    return grid(count, 1, w, h, gap, 0, anchor, x, y)


def column(count, w, h, gap=0, anchor="centre", x=0, y=0):
    """`count` boxes top to bottom, held together like row()."""
    return grid(1, count, w, h, 0, gap, anchor, x, y)


def grid(columns, rows, w, h, gap_x=0, gap_y=0, anchor="centre", x=0, y=0):
    """columns x rows boxes, row by row from the top left, held together like row()."""
    a = _anchor(anchor)
    total_w = columns * w + (columns - 1) * gap_x
    total_h = rows * h + (rows - 1) * gap_y
    left = x - a[0] * total_w
    top = y + (1 - a[1]) * total_h
    cells = []
    for r in range(rows):
        for c in range(columns):
            centre = (left + c * (w + gap_x) + w / 2, top - r * (h + gap_y) - h / 2)
            cells.append(At(a, a, (0.5, 0.5), centre, (w, h)))
    return cells


def split(count, gap=0, inset=0):
    """The parent cut into `count` equal columns that stretch with it (a tab bar)."""
    cells = []
    for i in range(count):
        lo, hi = i / count, (i + 1) / count
        left = inset if i == 0 else gap / 2
        right = inset if i == count - 1 else gap / 2
        cells.append(At((lo, 0), (hi, 1), (0.5, 0.5), ((left - right) / 2, 0), (-(left + right), -2 * inset)))
    return cells


# ---------------------------------------------------------------- objects

UI_LAYER = 5


class Node:
    """One UI object. Component fields may hold other Nodes of the same panel: they are
    written as paths from the panel's root ("Modes/Toggle_1/Check")."""

    def __init__(self, name, at, components=(), children=(), active=None):
        if not name or "/" in name:
            raise ValueError("object name %r must be non-empty and hold no '/'" % (name,))
        self.name, self.at, self.active = name, at, active
        self.components = [dict(c) for c in components]
        self.children = list(children)
        self.pose = {}  # "position" (its z counts; x and y come from `at`), "rotation", "scale"

    def add(self, *children):
        self.children.extend(children)
        return self

    def child(self, name):
        for c in self.children:
            if c.name == name:
                return c
        raise KeyError("%s has no child %r" % (self.name, name))

    def component(self, type_name):
        for c in self.components:
            if c["type"] == type_name:
                return c
        raise KeyError("%s has no %s" % (self.name, type_name))

    def with_component(self, component):
        self.components.append(dict(component))
        return self

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()


def template(root):
    """The template text of a panel tree, references turned into paths. A reference
    to an object whose path another object shares first is an error: the reader would
    find the other one."""
    paths, first_at = {}, {}

    def index(node, path):
        paths[id(node)] = path
        first_at.setdefault(path, node)
        for c in node.children:
            index(c, c.name if path == "." else path + "/" + c.name)

    index(root, ".")

    def ref(value):
        if isinstance(value, Node):
            path = paths.get(id(value))
            if path is None:
                raise ValueError("a reference to %r, which is not in panel %r" % (value.name, root.name))
            if first_at[path] is not value:
                raise ValueError("a reference to %r in panel %r is ambiguous: another object has the same path"
                                 % (path, root.name))
            return path
        if isinstance(value, list):
            return [ref(v) for v in value]
        return value

    def build(node):
        out = {"name": node.name, "layer": UI_LAYER}
        if node.active is not None:
            out["active"] = node.active
        out.update(node.pose)
        comps = [node.at.component()]
        for c in node.components:
            comps.append({k: ref(v) for k, v in c.items()})
        out["components"] = comps
        if node.children:
            out["children"] = [build(c) for c in node.children]
        return out

    return build(root)


def _color(c):
    return list(c)


def _node(name, at, components, children, active, extra):
    return Node(name, at, list(components) + list(extra), children, active)


# ---------------------------------------------------------------- blocks

def panel(class_name, children, fields=None, extra=()):
    """A panel's root: fills its layer and carries its class (the template's name)."""
    comp = {"type": class_name}
    comp.update(fields or {})
    return Node(class_name, fill(), [comp] + list(extra), children)


def box(name, at, children=(), active=None, extra=()):
    """An empty container for placing children together."""
    return _node(name, at, [], children, active, extra)


def rig(name, at, z=0, rotation=None, scale=None, children=(), active=None, extra=()):
    """A 3D part inside a panel (a preview camera, what it films, an effect): a box
    `z` canvas units behind the canvas (negative: towards the viewer), turned by
    `rotation` (Euler degrees) and scaled by `scale` (one number for all three axes)."""
    node = _node(name, at, [], children, active, extra)
    node.pose["position"] = [0, 0, z]
    if rotation is not None:
        node.pose["rotation"] = list(rotation)
    if scale is not None:
        node.pose["scale"] = [scale, scale, scale]
    return node


def preview_camera(name, at, target_size, z, field_of_view=30, clear=None, background=INK_3, far=50):
    """A camera `z` units in front of its rig (negative z) that draws into a render
    target of its own, `target_size` pixels; raw_image(..., camera=<this node>) shows
    it. `clear` "sky" draws the scene's sky behind, else `background`. The target's
    sides should keep the proportions of the raw image that shows it."""
    comp = {"type": "Camera", "fieldOfView": field_of_view, "nearClip": 0.05, "farClip": far,
            "clear": 0 if clear == "sky" else 1, "backgroundColor": _color(background),
            "targetSize": list(target_size)}
    return rig(name, at, z=z, extra=[comp])


def group(name, at, children=(), alpha=1.0, interactable=True, blocks=True, active=None, extra=()):
    """A container with a canvas group: fades, and switches pointer hits off, for all below."""
    comp = {"type": "CanvasGroup", "alpha": alpha, "interactable": interactable, "blocksRaycasts": blocks}
    return _node(name, at, [comp], children, active, extra)


def image(name, at, sprite=None, color=WHITE, raycast=False, preserve=False, children=(), active=None,
          extra=()):
    """A sprite, or plain colour without one. Frame sprites stretch as nine slices."""
    comp = {"type": "Image", "color": _color(color), "raycastTarget": raycast}
    if sprite:
        comp["sprite"] = sprite
        if sprite in SLICED:
            comp["imageType"] = "Sliced"
    if preserve:
        comp["preserveAspect"] = True
    return _node(name, at, [comp], children, active, extra)


def frame(name, at=None, sprite=PANEL, color=WHITE, children=(), raycast=True, active=None, extra=()):
    """A dialog frame (the panel look). It takes pointer hits so clicks stop at it."""
    return image(name, at or fill(), sprite, color, raycast, children=children, active=active, extra=extra)


def backdrop(name="Mask", color=DIM, children=(), active=None, extra=()):
    """A full-screen dim behind a dialog, which takes the clicks meant for what lies below."""
    return image(name, fill(), None, color, True, children=children, active=active, extra=extra)


def blurred_backdrop(name="Blur"):
    """A full-screen still of the scene behind a panel, blurred once when the panel opens
    (BlurBackground); put it first, under the dim backdrop."""
    node = raw_image(name, fill())
    return node.with_component({"type": "BlurBackground", "BlurImage": node,
                                "BlurMaterial": "Materials/BlurBackground"})


def filled(name, at, sprite=CIRCLE, method="Radial360", amount=1.0, origin=0, clockwise=True, color=WHITE,
           raycast=False, children=(), active=None, extra=()):
    """An image drawn part-way: a gauge ("Horizontal", "Vertical") or a cooldown
    ("Radial360"). Origins: horizontal 0 left; vertical 0 bottom; radial 0 top, 1 right."""
    comp = {"type": "Image", "color": _color(color), "raycastTarget": raycast}
    if sprite:
        comp["sprite"] = sprite
    comp.update({"imageType": "Filled", "fillMethod": method, "fillAmount": amount, "fillOrigin": origin,
                 "fillClockwise": clockwise})
    return _node(name, at, [comp], children, active, extra)


def gauge(name, at, amount=1.0, color=JADE, track=None, track_color=INK, inset=6, active=None):
    """A horizontal bar: a dark track (named `track`, default name + "Bg") holding the
    filled image `name`, which code drives by its fill amount."""
    # Plain colour: a filled sprite would stretch its rounded ends along the bar.
    bar = filled(name, fill(inset), None, "Horizontal", amount, 0, True, color)
    return image(track or name + "Bg", at, ROUNDED, track_color, children=[bar], active=active)


def raw_image(name, at, texture=None, color=WHITE, uv=None, raycast=False, camera=None, children=(), active=None,
              extra=()):
    """A whole texture without slicing: a picture, or what the preview_camera node
    `camera` drew this frame (a 3D preview)."""
    comp = {"type": "RawImage", "color": _color(color), "raycastTarget": raycast}
    if texture:
        comp["texture"] = texture
    if camera is not None:
        comp["camera"] = camera
    if uv:
        comp["uvRect"] = list(uv)
    return _node(name, at, [comp], children, active, extra)


def text(name, at, value="", style=BODY, align=None, color=None, wrap=True, rich=False, active=None, extra=()):
    """A label. `rich` makes it a rich-text label (<color=#..>, <size=..>, <b>)."""
    comp = {"type": "RichText" if rich else "Text", "text": value, "fontSize": style.size,
            "alignment": align or style.align, "color": _color(color or style.color)}
    if not wrap:
        comp["wrap"] = False
    return _node(name, at, [comp], (), active, extra)


class Look:
    """A control's look: its sprite, its colour and the style of its label."""

    def __init__(self, sprite, label, color=WHITE):
        self.sprite, self.label, self.color = sprite, label, color


PRIMARY = Look(BUTTON, LABEL)
SECOND = Look(BUTTON_JADE, LABEL)
QUIET = Look(BUTTON_DARK, LABEL_LIGHT)
ROUND = Look(CIRCLE, LABEL_LIGHT, INK_3)
HIDDEN = Look(None, LABEL_LIGHT, CLEAR)  # a touch area with nothing drawn


def button(name, at, label=None, look=PRIMARY, label_name="Text", label_style=None, icon=None,
           icon_size=None, children=(), active=None, extra=()):
    """A button with an optional label (child `label_name`) and icon (child "Icon",
    left of the label when both are given)."""
    kids = []
    style = label_style or look.label
    if icon:
        side = icon_size or 72
        if label:
            kids.append(image("Icon", pin("left", side, side, x=side * 0.5), icon, preserve=True))
        else:
            kids.append(image("Icon", pin("centre", side, side), icon, preserve=True))
    if label is not None:
        left = (icon_size or 72) + 24 if icon else 24
        kids.append(text(label_name, fill(left=left, right=24), label, style))
    kids += list(children)
    comp = {"type": "Button"}
    if not look.sprite and icon:
        comp["targetGraphic"] = kids[0]  # nothing else shows the press
    return image(name, at, look.sprite, look.color, True, children=kids, active=active,
                 extra=[comp] + list(extra))


TAB = "tab"        # the whole control lights up with the Selected frame while on
CHECKBOX = "check"  # a box with a check mark left of the label


def toggle(name, at, label=None, on=False, kind=TAB, check_name="Checkmark", label_name="Text",
           label_style=None, group=None, children=(), active=None, extra=()):
    """An on/off control whose child `check_name` shows while it is on. In a
    toggle_group, switching one on switches the others off."""
    style = label_style or LABEL_LIGHT
    if kind == TAB:
        check = image(check_name, fill(-6), SELECTED)
        kids = [check]
        if label is not None:
            kids.append(text(label_name, fill(left=16, right=16), label, style))
        sprite, color = BUTTON_DARK, WHITE
    elif kind == CHECKBOX:
        side = min(at.size[1], 72) if at.size[1] > 0 else 72
        well = image("Box", pin("left", side, side), ROUNDED, INK)
        check = image(check_name, fill(6), CHECK)
        well.add(check)
        kids = [well]
        if label is not None:
            kids.append(text(label_name, fill(left=side + 20), label, style.but(align="MiddleLeft")))
        sprite, color = None, CLEAR
    else:
        raise ValueError("unknown toggle kind %r" % (kind,))
    comp = {"type": "Toggle", "isOn": on, "graphic": check}
    if group is not None:
        comp["group"] = group
    return image(name, at, sprite, color, True, children=kids + list(children), active=active,
                 extra=[comp] + list(extra))


def toggle_group(name, at, toggles, allow_off=False, active=None, extra=()):
    """A container whose toggles (its children, and theirs) switch each other off."""
    node = _node(name, at, [{"type": "ToggleGroup", "allowSwitchOff": allow_off}], toggles, active, extra)
    for n in node.walk():
        for c in n.components:
            if c["type"] == "Toggle" and "group" not in c:
                c["group"] = node
    return node


def slider(name, at, value=0.0, low=0.0, high=1.0, whole=False, direction="LeftToRight", color=JADE,
           handle=True, active=None, extra=()):
    """A value between low and high: a dark track, a fill from the start edge and a handle."""
    horizontal = direction in ("LeftToRight", "RightToLeft")
    thickness = at.size[1] if horizontal else at.size[0]
    knob = max(thickness, 48)
    fill_node = image("Fill", fill(), ROUNDED, color)
    kids = [image("Background", fill(), ROUNDED, INK, True), fill_node]
    comp = {"type": "Slider", "minValue": low, "maxValue": high, "value": value, "wholeNumbers": whole,
            "direction": direction, "fillRect": fill_node}
    if handle:
        knob_node = image("Handle", pin("centre", knob, knob), CIRCLE, GOLD_HI)
        kids.append(knob_node)
        comp["handleRect"] = knob_node
        comp["targetGraphic"] = knob_node
    return _node(name, at, [comp], kids, active, extra)


def input_field(name, at, placeholder="", value="", limit=0, style=BODY, active=None, extra=()):
    """An editable text in a dark well, with a grey placeholder while it is empty."""
    hint = text("Placeholder", fill(left=28, right=28), placeholder, style.but(color=MIST, align="MiddleLeft"))
    shown = text("Text", fill(left=28, right=28), value, style.but(align="MiddleLeft"), rich=True)
    comp = {"type": "RichTextInputField", "text": value, "characterLimit": limit, "textComponent": shown,
            "placeholder": hint}
    return image(name, at, ROUNDED, INK, True, children=[hint, shown], active=active, extra=[comp] + list(extra))


def scroll_list(name, at, content_size, children=(), vertical=True, content_name="Content", active=None,
                extra=()):
    """A masked viewport that drags its content (child `content_name`, `content_size`
    long along the scroll axis, pinned to the top or the left) on one axis."""
    if vertical:
        content_at = At((0, 1), (1, 1), (0.5, 1), (0, 0), (0, content_size))
    else:
        content_at = At((0, 0), (0, 1), (0, 0.5), (0, 0), (content_size, 0))
    content = box(content_name, content_at, children)
    comps = [{"type": "Image", "color": _color(CLEAR), "raycastTarget": True}, {"type": "RectMask"},
             {"type": "ScrollRect", "content": content, "horizontal": not vertical, "vertical": vertical}]
    return _node(name, at, comps, [content], active, extra)


def joystick(name, at, handle_name="Handle", knob=None, active=None, extra=()):
    """An on-screen stick: a round pad that takes the pointer and a knob at its centre.
    The stick component goes in `extra`, pointing at node.child(handle_name)."""
    side = min(at.size)
    knob = knob or side * 0.42
    pad = [image("Rim", fill(), RING, alpha(GOLD, 0.7)),
           image(handle_name, pin("centre", knob, knob), CIRCLE, alpha(GOLD_HI, 0.92))]
    return image(name, at, CIRCLE, alpha(INK, 0.45), True, children=pad, active=active, extra=extra)


def dialog(name, at, title=None, children=(), title_name="TxtTitle", active=None, extra=()):
    """A framed dialog box with an optional title along its top."""
    kids = []
    if title is not None:
        kids.append(text(title_name, band("top", 110, inset=28, margin=60), title, TITLE))
    return frame(name, at, children=kids + list(children), active=active, extra=extra)
