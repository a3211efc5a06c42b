"""The worlds levels are set in: sky, far and near layers, ground colours, props and finish gate.

Run from the repository root: python3 tools/levels/themes.py
It writes assets/backgrounds/Background<World>.template.json with their sprites, the props and finish
gates of every world into assets/levels/sprites/, and the background list of the prefab catalogue.
`track.py` reads THEMES for the ground colours, props and gate of a level's world.

The background hangs from the camera, so its layers are drawn in the camera's frame: y 0 is the middle
of the screen, which is 14 units tall. Every layer reaches far below the bottom of the screen and the
sky far above its top, so no edge shows whatever the screen's shape or the camera's shake.
"""

import json
import math
import os
import random
import re

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BACKGROUNDS = os.path.join(ROOT, "assets", "backgrounds")
LEVEL_SPRITES = os.path.join(ROOT, "assets", "levels", "sprites")

TILE = 30.0  # width of a far or near tile; three side by side wrap as the camera rides on
LAYER_BOTTOM = -22.0  # camera-frame y where every layer's fill ends, far below the screen
SKY = (60.0, 44.0)  # the sky's size, centred on the camera


# ---- shapes -------------------------------------------------------------------------------------

def rect(x, y, w, h, fill, outline=None, corner=0.0, gradient=None):
    s = {"type": "rect", "min": [r(x), r(y)], "size": [r(w), r(h)], "fill": fill}
    if corner:
        s["cornerRadius"] = corner
    if outline:
        s["outline"] = {"color": outline[0], "width": outline[1]}
    if gradient:
        s["gradient"] = gradient
    return s


def poly(points, fill, outline=None, gradient=None):
    s = {"type": "polygon", "points": [[r(x), r(y)] for x, y in points], "fill": fill}
    if outline:
        s["outline"] = {"color": outline[0], "width": outline[1]}
    if gradient:
        s["gradient"] = gradient
    return s


def circle(x, y, radius, fill, outline=None):
    s = {"type": "circle", "center": [r(x), r(y)], "radius": r(radius), "fill": fill}
    if outline:
        s["outline"] = {"color": outline[0], "width": outline[1]}
    return s


def ellipse(x, y, rx, ry, fill, outline=None):
    s = {"type": "ellipse", "center": [r(x), r(y)], "radii": [r(rx), r(ry)], "fill": fill}
    if outline:
        s["outline"] = {"color": outline[0], "width": outline[1]}
    return s


def line(points, color, width):
    return {"type": "line", "points": [[r(x), r(y)] for x, y in points], "fill": "#00000000",
            "outline": {"color": color, "width": width}}


def vertical(top, bottom, y_top, y_bottom):
    return {"from": [0, r(y_top)], "to": [0, r(y_bottom)], "start": top, "end": bottom}


def r(v):
    return round(v, 3)


def sprite(size, pivot, ppu, shapes):
    return {"size": [r(size[0]), r(size[1])], "pivot": list(pivot), "pixelsPerUnit": ppu, "shapes": shapes}


def crescent(cx, cy, radius, thickness, fill, tilt=-25.0, n=40):
    """A crescent moon as one outline: the outer arc of the disc and, back along it, the arc of the disc
    that would hide the rest, so the sky shows through the hollow."""
    inner_offset = radius * thickness
    a = math.radians(tilt)
    ox, oy = cx + inner_offset * math.cos(a), cy + inner_offset * math.sin(a)
    # Where the two circles meet: the hollow circle has the same radius, shifted by inner_offset.
    half = math.acos(min(1.0, inner_offset / (2 * radius)))
    pts = []
    for i in range(n + 1):  # the lit outer edge, away from the hollow
        t = a + half + (2 * math.pi - 2 * half) * i / n
        pts.append((cx + radius * math.cos(t), cy + radius * math.sin(t)))
    for i in range(1, n):  # the hollow's edge, back to the first tip
        t = a + math.pi + half - 2 * half * i / n
        pts.append((ox + radius * math.cos(t), oy + radius * math.sin(t)))
    return poly(pts, fill)


def ridge(rng, base, amplitude, waves, step=0.5, phase=None):
    """Heights along a tile that join up at both ends, so tiles side by side make one skyline."""
    phases = phase or [rng.uniform(0, 2 * math.pi) for _ in waves]
    out = []
    n = int(TILE / step)
    for i in range(n + 1):
        x = i * step
        y = base + sum(amplitude * w[1] * math.sin(2 * math.pi * w[0] * x / TILE + p) for w, p in zip(waves, phases))
        out.append((x, y))
    return out


def fill_below(top, fill, gradient=None, outline=None):
    """A layer's silhouette: the skyline `top` filled down to the bottom of the layer."""
    return poly([(0, LAYER_BOTTOM)] + top + [(TILE, LAYER_BOTTOM)], fill, outline, gradient)


# ---- layer art: each returns shapes in the camera frame, x 0..TILE ----------------------------------

def hills(rng, base, amplitude, colour, bottom_colour, waves=((1, 1.0), (2, 0.45), (3, 0.2))):
    top = ridge(rng, base, amplitude, waves)
    return [fill_below(top, colour, gradient=vertical(colour, bottom_colour, base + amplitude, base - 9))], top


def mountains(rng, peaks, base, colour, snow=None, bottom_colour=None):
    """Sharp peaks across the tile (x, height), with snow caps on the tall ones."""
    pts = [(0.0, base)]
    for x, h in peaks:
        pts.append((x - h * 0.9, base))
        pts.append((x, base + h))
        pts.append((x + h * 0.9, base))
    pts.append((TILE, base))
    pts = [(min(max(x, 0.0), TILE), y) for x, y in pts]
    shapes = [poly([(0, LAYER_BOTTOM)] + pts + [(TILE, LAYER_BOTTOM)], colour,
                   gradient=vertical(colour, bottom_colour or colour, base + 4, base - 8))]
    if snow:
        for x, h in peaks:
            if h < 4:
                continue
            cap = h * 0.28
            shapes.append(poly([(x - cap * 0.9, base + h - cap), (x, base + h), (x + cap * 0.9, base + h - cap),
                                (x + cap * 0.3, base + h - cap * 0.75), (x - cap * 0.2, base + h - cap * 1.05)], snow))
    return shapes


def trees_on(top, rng, kind, colour, every=(1.6, 3.5), size=(1.0, 1.8)):
    """Silhouettes of trees standing along a skyline."""
    shapes = []
    x = rng.uniform(0.5, 2)
    while x < TILE - 1:
        h = rng.uniform(*size)
        y = height_at(top, x) - 0.15
        if kind == "pine":
            w = h * 0.42
            shapes.append(poly([(x - w, y + h * 0.25), (x, y + h * 1.6), (x + w, y + h * 0.25)], colour))
            shapes.append(rect(x - 0.06 * h, y - 0.3, 0.12 * h, h * 0.6, colour))
        elif kind == "round":
            shapes.append(rect(x - 0.07 * h, y - 0.3, 0.14 * h, h * 0.8, colour))
            shapes.append(circle(x, y + h, h * 0.5, colour))
        elif kind == "palm":
            shapes.append(poly([(x - 0.07, y - 0.3), (x + 0.25, y + h * 1.5), (x + 0.38, y + h * 1.5), (x + 0.1, y - 0.3)],
                               colour))
            for ang in (20, 70, 110, 160, 200, -20):
                t = math.radians(ang)
                tx, ty = x + 0.32, y + h * 1.5
                shapes.append(poly([(tx, ty), (tx + math.cos(t) * h * 0.8, ty + math.sin(t) * h * 0.55 - 0.25 * h),
                                    (tx + math.cos(t) * h * 0.5, ty + math.sin(t) * h * 0.4)], colour))
        x += rng.uniform(*every)
    return shapes


def height_at(top, x):
    for (x0, y0), (x1, y1) in zip(top, top[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0) if x1 > x0 else y0
    return top[-1][1]


def city(rng, base, colour, window, lit=0.35):
    shapes = []
    x = 0.0
    while x < TILE - 0.5:
        w = min(rng.uniform(1.6, 3.4), TILE - x)
        h = rng.uniform(2.0, 6.5)
        shapes.append(rect(x, LAYER_BOTTOM, w - 0.15, base + h - LAYER_BOTTOM, colour))
        for wy in range(int(h / 0.9)):
            for wx in range(int((w - 0.4) / 0.6)):
                if rng.random() < lit:
                    shapes.append(rect(x + 0.3 + wx * 0.6, base + 0.5 + wy * 0.9, 0.25, 0.35, window))
        x += w
    return shapes


def clouds(rng, n, y_range, colour, shade):
    shapes = []
    for _ in range(n):
        x, y = rng.uniform(-SKY[0] / 2 + 3, SKY[0] / 2 - 3), rng.uniform(*y_range)
        s = rng.uniform(0.8, 1.5)
        shapes.append(ellipse(x, y - 0.15 * s, 2.2 * s, 0.55 * s, shade))
        for dx, dy, rr in ((-1.2, 0.1, 0.75), (0.0, 0.45, 1.0), (1.2, 0.15, 0.7)):
            shapes.append(circle(x + dx * s, y + dy * s, rr * s, colour))
    return shapes


def stars(rng, n, y_range, colour):
    return [circle(rng.uniform(-SKY[0] / 2, SKY[0] / 2), rng.uniform(*y_range), rng.choice((0.05, 0.07, 0.1)), colour)
            for _ in range(n)]


def sun(colour, glow):
    return sprite((5.0, 5.0), (0.5, 0.5), 40, [circle(2.5, 2.5, 2.4, glow), circle(2.5, 2.5, 1.6, colour)])


def moon(colour):
    return sprite((3.6, 3.6), (0.5, 0.5), 48, [crescent(1.8, 1.8, 1.4, 0.55, colour)])


# ---- the worlds ---------------------------------------------------------------------------------

def meadow(rng):
    far, top = hills(rng, -0.5, 1.6, "#9ED3A8", "#7DBE8C")
    near, ntop = hills(rng, -1.6, 1.1, "#68B95A", "#4E9A44")
    return {
        "sky": [rect(-SKY[0] / 2, -SKY[1] / 2, *SKY, "#4FA9EC", gradient=vertical("#3E98E0", "#D9F1FF", 9, -4))]
        + clouds(rng, 6, (2.5, 6.5), "#FFFFFF", "#E3F1FB"),
        "celestial": ("Sun", sun("#FFE066", "#FFF3B855"), (8.0, 4.6)),
        "far": far + trees_on(top, rng, "round", "#86C493", every=(2.5, 6), size=(0.6, 0.9)),
        "near": near + trees_on(ntop, rng, "round", "#4E9A44", every=(3, 7), size=(0.9, 1.3)),
    }


def desert(rng):
    far = mountains(rng, [(3, 3.5), (11, 2.5), (19, 4.5), (26, 3)], -1.5, "#E0A070", bottom_colour="#D08A5C")
    # Mesas: flat tops on the far peaks.
    far.append(rect(8.5, -1.5, 5.5, 3.4, "#D79262"))
    far.append(rect(21, -1.5, 4, 2.6, "#D79262"))
    near, ntop = hills(rng, -1.7, 0.8, "#EDC17E", "#DDA862", waves=((1, 1.0), (2, 0.5)))
    cacti = []
    for x in (4.0, 13.5, 22.5):
        y = height_at(ntop, x) - 0.1
        cacti += [rect(x - 0.18, y, 0.36, 2.0, "#6E9A4E", corner=0.15),
                  rect(x - 0.75, y + 0.8, 0.3, 0.9, "#6E9A4E", corner=0.12),
                  rect(x - 0.75, y + 0.8, 0.7, 0.26, "#6E9A4E"),
                  rect(x + 0.45, y + 1.0, 0.3, 0.8, "#6E9A4E", corner=0.12),
                  rect(x + 0.05, y + 1.0, 0.7, 0.26, "#6E9A4E")]
    return {
        "sky": [rect(-SKY[0] / 2, -SKY[1] / 2, *SKY, "#F3B35E", gradient=vertical("#E98E4B", "#FCE6B8", 9, -3))],
        "celestial": ("Sun", sun("#FFF2C0", "#FFFFFF44"), (-7.5, 4.2)),
        "far": far,
        "near": near + cacti,
    }


def night(rng):
    far = mountains(rng, [(4, 5.5), (13, 3.8), (21, 6.5), (28, 4.2)], -1.0, "#2D3E6E", snow="#C9D6F0",
                    bottom_colour="#22305A")
    near = city(rng, -2.5, "#141E3C", "#F6D36B")
    return {
        "sky": [rect(-SKY[0] / 2, -SKY[1] / 2, *SKY, "#0B1433", gradient=vertical("#081028", "#34477E", 8, -3))]
        + stars(rng, 60, (-1, SKY[1] / 2 - 1), "#FFFFFF"),
        "celestial": ("Moon", moon("#F4F1DE"), (8.5, 4.8)),
        "far": far,
        "near": near,
    }


def snow(rng):
    far = mountains(rng, [(3.5, 6.5), (11, 4.5), (18, 7.5), (26, 5)], -1.5, "#A9C3DC", snow="#FFFFFF",
                    bottom_colour="#93AFCB")
    near, ntop = hills(rng, -1.6, 0.9, "#E8F1F8", "#C9DCEB")
    return {
        "sky": [rect(-SKY[0] / 2, -SKY[1] / 2, *SKY, "#7FB4DC", gradient=vertical("#5C9ACB", "#E4F2FC", 9, -3))]
        + clouds(rng, 4, (3.5, 6.5), "#F6FAFD", "#DDE9F2"),
        "celestial": ("Sun", sun("#FFF8DC", "#FFFFFF55"), (-8.0, 5.0)),
        "far": far,
        "near": near + trees_on(ntop, rng, "pine", "#5E8C84", every=(1.8, 4.5), size=(0.9, 1.5)),
    }


def forest(rng):
    far, top = hills(rng, -0.5, 1.3, "#5C8F6A", "#4C7C5A")
    near, ntop = hills(rng, -2.0, 0.8, "#2F5E3C", "#244D30")
    return {
        "sky": [rect(-SKY[0] / 2, -SKY[1] / 2, *SKY, "#86C7D6", gradient=vertical("#5FB0C8", "#E2F4E6", 9, -3))]
        + clouds(rng, 3, (4, 6.5), "#FFFFFF", "#E6F2EE"),
        "celestial": ("Sun", sun("#FFE9A0", "#FFF6D044"), (7.0, 5.2)),
        "far": far + trees_on(top, rng, "pine", "#4C7C5A", every=(0.7, 1.5), size=(1.0, 1.7)),
        "near": near + trees_on(ntop, rng, "pine", "#244D30", every=(0.9, 2.0), size=(1.4, 2.3)),
    }


def seaside(rng):
    sea = [rect(0, LAYER_BOTTOM, TILE, 0.2 - LAYER_BOTTOM, "#2C9AC4", gradient=vertical("#5EC4E4", "#1F7FA8", 0.2, -4))]
    island = [poly([(17, 0.2), (19, 1.6), (21.5, 2.0), (24, 0.2)], "#5A9A7A")]
    boat = [poly([(6.0, 0.4), (8.2, 0.4), (7.8, 0.0), (6.3, 0.0)], "#FFFFFF"),
            poly([(7.1, 0.5), (7.1, 2.3), (8.0, 0.5)], "#FFFFFF"), poly([(7.0, 0.5), (7.0, 1.9), (6.3, 0.5)], "#F2F2F2")]
    glints = [rect(rng.uniform(0, TILE - 1), rng.uniform(-1.2, -0.1), rng.uniform(0.4, 1.2), 0.06, "#BFEAF6")
              for _ in range(14)]
    near, ntop = hills(rng, -1.4, 0.7, "#E9D29A", "#D8BC7C", waves=((1, 1.0), (3, 0.35)))
    return {
        "sky": [rect(-SKY[0] / 2, -SKY[1] / 2, *SKY, "#49B3F2", gradient=vertical("#2E9BE6", "#D4F1FF", 9, -1))]
        + clouds(rng, 5, (3, 6.5), "#FFFFFF", "#E3F3FC"),
        "celestial": ("Sun", sun("#FFEA7A", "#FFF6C055"), (-6.5, 4.8)),
        "far": sea + island + boat + glints,
        "near": near + trees_on(ntop, rng, "palm", "#4F8E5A", every=(4, 9), size=(1.3, 1.8)),
    }


# Each world: its background art, the colours of its ground and pits, the props scattered on it, its
# finish gate and the colours of the finish fireworks (picked to show on its sky).
THEMES = {
    "meadow": {
        "background": 1, "art": meadow,
        "renderer": {"fill": "#8A5A33", "fillBottom": "#4A2E18", "edgeColor": "#5DBB3F", "edgeWidth": 0.45,
                     "edgeStripeColor": "#4CA632", "stripeLength": 0.8},
        "pit": "#6B4A2B", "decor": ["TreeRound", "TreeRound", "Bush", "Flowers", "Rock"], "gate": "FinishArch",
        "fireworks": ["#E8322A", "#7A2CC4", "#1E5FD8"],
    },
    "desert": {
        "background": 2, "art": desert,
        "renderer": {"fill": "#D9A55E", "fillBottom": "#9A6A34", "edgeColor": "#F0CF86", "edgeWidth": 0.3},
        "pit": "#B07F44", "decor": ["Cactus", "Cactus", "Rock", "DryBush"], "gate": "FinishGateDesert",
        "fireworks": ["#C0122E", "#5B2BB5", "#0C6E8A"],
    },
    "night": {
        "background": 3, "art": night,
        "renderer": {"fill": "#4B5570", "fillBottom": "#232A3C", "edgeColor": "#8FA3C8", "edgeWidth": 0.3,
                     "edgeStripeColor": "#6E82A8", "stripeLength": 1.0},
        "pit": "#3A4258", "decor": ["LampPost", "Rock", "Fence", "Fence"], "gate": "FinishGateNight",
        "fireworks": ["#FF5A4E", "#FFD23C", "#6AD2FF"],
    },
    "snow": {
        "background": 4, "art": snow,
        "renderer": {"fill": "#8DA7BF", "fillBottom": "#4F6680", "edgeColor": "#F5FAFF", "edgeWidth": 0.5,
                     "edgeStripeColor": "#DCE9F5", "stripeLength": 1.2},
        "pit": "#6F879E", "decor": ["PineSnowy", "PineSnowy", "Snowman", "Rock"], "gate": "FinishGateSnow",
        "fireworks": ["#D3123E", "#6A1FC0", "#0F7A3C"],
    },
    "forest": {
        "background": 5, "art": forest,
        "renderer": {"fill": "#5C4330", "fillBottom": "#2E2118", "edgeColor": "#3F8A3A", "edgeWidth": 0.45,
                     "edgeStripeColor": "#347A30", "stripeLength": 0.6},
        "pit": "#4A3626", "decor": ["TreePine", "TreePine", "Mushroom", "Stump", "Bush"], "gate": "FinishGateForest",
        "fireworks": ["#FF3B30", "#FFB400", "#B23CFF"],
    },
    "seaside": {
        "background": 6, "art": seaside,
        "renderer": {"fill": "#C9A268", "fillBottom": "#8A6438", "edgeColor": "#8CCB5E", "edgeWidth": 0.35,
                     "edgeStripeColor": "#7AB84F", "stripeLength": 0.7},
        "pit": "#A8824C", "decor": ["Palm", "Palm", "Umbrella", "Rock"], "gate": "FinishGateSeaside",
        "fireworks": ["#E0142E", "#5D22C8", "#E07800"],
    },
}


# ---- props and gates ----------------------------------------------------------------------------

def props():
    """Sprites of the props of every world (origin at the middle of the foot)."""
    out = {}
    out["Flowers"] = sprite((1.6, 0.8), (0.5, 0), 64, [
        line([(0.3, 0), (0.35, 0.45)], "#3C8F2E", 0.06), line([(0.8, 0), (0.8, 0.6)], "#3C8F2E", 0.06),
        line([(1.3, 0), (1.22, 0.42)], "#3C8F2E", 0.06),
        circle(0.35, 0.5, 0.14, "#F25C78"), circle(0.8, 0.65, 0.15, "#FFD23C"), circle(1.22, 0.47, 0.13, "#B072F0"),
        circle(0.35, 0.5, 0.05, "#FFF4C0"), circle(0.8, 0.65, 0.05, "#C77A00"), circle(1.22, 0.47, 0.05, "#FFF4C0")])
    green, dark = "#5E9447", "#3F6B2E"
    out["Cactus"] = sprite((1.8, 2.6), (0.5, 0), 64, [
        rect(0.72, 0, 0.36, 2.5, green, (dark, 0.05), 0.17),
        rect(0.2, 0.9, 0.32, 1.0, green, (dark, 0.05), 0.15), rect(0.3, 0.9, 0.6, 0.3, green),
        rect(1.28, 1.2, 0.32, 0.9, green, (dark, 0.05), 0.15), rect(0.9, 1.2, 0.55, 0.3, green),
        line([(0.9, 0.3), (0.9, 2.2)], dark, 0.04)])
    out["DryBush"] = sprite((1.6, 0.9), (0.5, 0), 64, [
        line([(0.8, 0), (0.2, 0.7)], "#8C6A3C", 0.06), line([(0.8, 0), (0.55, 0.85)], "#8C6A3C", 0.06),
        line([(0.8, 0), (1.05, 0.8)], "#8C6A3C", 0.06), line([(0.8, 0), (1.45, 0.6)], "#8C6A3C", 0.06),
        line([(0.45, 0.4), (0.25, 0.45)], "#8C6A3C", 0.05), line([(1.2, 0.35), (1.4, 0.3)], "#8C6A3C", 0.05)])
    out["LampPost"] = sprite((1.2, 3.4), (0.5, 0), 64, [
        ellipse(0.6, 2.95, 0.55, 0.45, "#FFE58A55"),
        rect(0.5, 0, 0.2, 2.8, "#2A2F3E"), rect(0.35, 0, 0.5, 0.2, "#2A2F3E"),
        poly([(0.35, 2.75), (0.85, 2.75), (0.75, 3.15), (0.45, 3.15)], "#FFE58A", ("#2A2F3E", 0.05)),
        rect(0.4, 3.15, 0.4, 0.08, "#2A2F3E")])
    out["Fence"] = sprite((2.2, 1.0), (0.5, 0), 64, [
        rect(0.15, 0, 0.16, 0.95, "#6E5A46"), rect(1.02, 0, 0.16, 0.95, "#6E5A46"), rect(1.89, 0, 0.16, 0.95, "#6E5A46"),
        rect(0.05, 0.55, 2.1, 0.12, "#7E6A54"), rect(0.05, 0.25, 2.1, 0.12, "#7E6A54")])
    out["PineSnowy"] = sprite((2.4, 4.2), (0.5, 0), 64, [
        rect(1.05, 0, 0.3, 1.0, "#6B4524"),
        poly([(0.1, 0.8), (1.2, 2.4), (2.3, 0.8)], "#2E6B57", ("#1D4A3B", 0.05)),
        poly([(0.3, 0.82), (0.9, 1.1), (1.5, 0.85), (2.1, 0.82), (1.2, 1.3)], "#F4F9FF"),
        poly([(0.3, 1.7), (1.2, 3.2), (2.1, 1.7)], "#2E6B57", ("#1D4A3B", 0.05)),
        poly([(0.5, 1.72), (1.2, 2.1), (1.9, 1.72), (1.2, 2.25)], "#F4F9FF"),
        poly([(0.55, 2.6), (1.2, 4.1), (1.85, 2.6)], "#2E6B57", ("#1D4A3B", 0.05)),
        poly([(0.9, 3.45), (1.2, 4.1), (1.5, 3.45), (1.2, 3.6)], "#F4F9FF")])
    out["Snowman"] = sprite((1.6, 2.2), (0.5, 0), 64, [
        circle(0.8, 0.55, 0.55, "#FAFDFF", ("#9FB4C8", 0.04)), circle(0.8, 1.35, 0.4, "#FAFDFF", ("#9FB4C8", 0.04)),
        circle(0.8, 1.9, 0.28, "#FAFDFF", ("#9FB4C8", 0.04)), circle(0.71, 1.95, 0.035, "#222222"),
        circle(0.89, 1.95, 0.035, "#222222"), poly([(0.8, 1.88), (1.15, 1.84), (0.8, 1.8)], "#F07A1A"),
        rect(0.45, 1.62, 0.7, 0.1, "#D1283A"), circle(0.8, 1.3, 0.04, "#222222"), circle(0.8, 1.45, 0.04, "#222222")])
    out["Mushroom"] = sprite((1.0, 0.9), (0.5, 0), 64, [
        rect(0.38, 0, 0.24, 0.5, "#F2E6CF", ("#B8A27E", 0.03), 0.08),
        poly([(0.05, 0.45), (0.2, 0.75), (0.5, 0.88), (0.8, 0.75), (0.95, 0.45)], "#D9302C", ("#8E1C18", 0.04)),
        circle(0.32, 0.66, 0.06, "#FFFFFF"), circle(0.6, 0.75, 0.07, "#FFFFFF"), circle(0.78, 0.56, 0.05, "#FFFFFF")])
    out["Stump"] = sprite((1.2, 0.8), (0.5, 0), 64, [
        poly([(0.1, 0), (0.25, 0.1), (0.25, 0.7), (0.95, 0.7), (0.95, 0.1), (1.1, 0)], "#7A5232", ("#4A3020", 0.04)),
        ellipse(0.6, 0.7, 0.35, 0.1, "#C9A06A", ("#4A3020", 0.03)), ellipse(0.6, 0.7, 0.15, 0.04, "#A57C4C")])
    trunk = "#8A6440"
    out["Palm"] = sprite((3.0, 4.6), (0.5, 0), 64, [
        poly([(1.35, 0), (1.55, 0), (1.8, 3.8), (1.62, 3.8)], trunk, ("#5E4228", 0.04)),
        line([(1.4, 0.8), (1.56, 0.8)], "#5E4228", 0.04), line([(1.48, 1.8), (1.66, 1.8)], "#5E4228", 0.04),
        line([(1.56, 2.8), (1.74, 2.8)], "#5E4228", 0.04)]
        + [poly([(1.7, 3.85), (1.7 + math.cos(math.radians(a)) * 1.35, 3.85 + math.sin(math.radians(a)) * 0.6 - 0.35),
                 (1.7 + math.cos(math.radians(a)) * 0.7, 3.85 + math.sin(math.radians(a)) * 0.55 + 0.12)],
                "#3FA24E", ("#2A7A38", 0.04)) for a in (10, 55, 125, 170, 200, -20)]
        + [circle(1.62, 3.72, 0.13, "#6E4A26"), circle(1.82, 3.7, 0.13, "#6E4A26")])
    out["Umbrella"] = sprite((2.2, 2.4), (0.5, 0), 64, [
        line([(1.1, 0), (1.1, 2.1)], "#6B5A48", 0.07),
        poly([(0.05, 1.7), (0.4, 2.1), (1.1, 2.3), (1.8, 2.1), (2.15, 1.7)], "#F14B4B", ("#A02A2A", 0.04)),
        poly([(0.75, 1.8), (1.1, 2.3), (1.45, 1.8)], "#FFFFFF")])
    out["Crate"] = sprite((1.0, 1.0), (0.5, 0.5), 64, [
        rect(0.02, 0.02, 0.96, 0.96, "#B9854A", ("#6E4A22", 0.05)), rect(0.1, 0.1, 0.8, 0.8, "#C9955A"),
        line([(0.12, 0.12), (0.88, 0.88)], "#6E4A22", 0.08), line([(0.12, 0.88), (0.88, 0.12)], "#6E4A22", 0.08)])
    return out


def gate(post, post_edge, banner, checker, trim=None, extras=()):
    """A finish gate 5 wide and 5.2 tall over the line: two posts and a checkered banner."""
    shapes = [rect(0.0, 0, 0.36, 5.0, post, (post_edge, 0.05)), rect(4.64, 0, 0.36, 5.0, post, (post_edge, 0.05)),
              rect(0.22, 3.9, 4.56, 1.2, banner, (post_edge, 0.06))]
    for i in range(8):
        for row in range(2):
            if (i + row) % 2 == 0:
                shapes.append(rect(0.36 + i * 0.535, 4.05 + row * 0.45, 0.535, 0.45, checker))
    if trim:
        shapes.append(rect(0.22, 3.9, 4.56, 0.12, trim))
        shapes.append(rect(0.22, 4.98, 4.56, 0.12, trim))
    return sprite((5.0, 5.6), (0.5, 0), 64, shapes + list(extras))


def gates():
    out = {}
    out["FinishGateDesert"] = gate("#C98A52", "#7A4E26", "#F6E3B4", "#7A3A1A", trim="#3FA6A0", extras=[
        rect(-0.0, 0, 0.36, 0.5, "#A86E3C"), rect(4.64, 0, 0.36, 0.5, "#A86E3C"),
        poly([(0.0, 5.0), (0.18, 5.5), (0.36, 5.0)], "#3FA6A0"), poly([(4.64, 5.0), (4.82, 5.5), (5.0, 5.0)], "#3FA6A0")])
    out["FinishGateNight"] = gate("#2B2F4A", "#FF4FD8", "#151933", "#FFFFFF", trim="#35E0FF", extras=[
        circle(0.18, 5.2, 0.16, "#FFE066"), circle(4.82, 5.2, 0.16, "#FFE066")])
    out["FinishGateSnow"] = gate("#BFE3F7", "#3F6E92", "#FFFFFF", "#1F3F66", trim="#7FC4EA", extras=[
        poly([(0.0, 5.0), (0.18, 5.55), (0.36, 5.0)], "#E8F6FF", ("#3F6E92", 0.04)),
        poly([(4.64, 5.0), (4.82, 5.55), (5.0, 5.0)], "#E8F6FF", ("#3F6E92", 0.04)),
        poly([(0.5, 3.9), (0.65, 3.5), (0.8, 3.9)], "#E8F6FF"), poly([(2.3, 3.9), (2.45, 3.4), (2.6, 3.9)], "#E8F6FF"),
        poly([(4.0, 3.9), (4.15, 3.55), (4.3, 3.9)], "#E8F6FF")])
    out["FinishGateForest"] = gate("#7A5232", "#3E2716", "#E9DDBB", "#2E5E2E", trim="#5C3A22", extras=[
        line([(0.1, 1.2), (0.3, 1.1)], "#3E2716", 0.04), line([(4.7, 2.4), (4.9, 2.3)], "#3E2716", 0.04),
        ellipse(0.5, 5.15, 0.5, 0.22, "#3F8A3A"), ellipse(4.5, 5.15, 0.5, 0.22, "#3F8A3A")])
    stripes = []
    for x0 in (0.0, 4.64):
        for i in range(5):
            stripes.append(rect(x0, i * 1.0, 0.36, 0.5, "#E8322A"))
    out["FinishGateSeaside"] = gate("#FFFFFF", "#7A2A22", "#FFF6E0", "#1E6FB8", trim="#E8322A", extras=stripes + [
        poly([(0.18, 5.1), (0.18, 5.55), (0.75, 5.4)], "#FFD23C"), poly([(4.82, 5.1), (4.82, 5.55), (5.39 - 0.6, 5.4)], "#FFD23C")])
    return out


# ---- background templates -----------------------------------------------------------------------

def layer_sprite(shapes, ppu):
    """Shapes drawn in the camera frame (x 0..TILE) into a tile sprite whose pivot is its frame origin."""
    top = max(_top(s) for s in shapes) + 0.5
    height = top - LAYER_BOTTOM
    moved = [_shift(s, -LAYER_BOTTOM) for s in shapes]
    return sprite((TILE, height), (0.0, round(-LAYER_BOTTOM / height, 5)), ppu, moved)


def _top(s):
    if "points" in s:
        return max(y for _, y in s["points"])
    if s["type"] == "rect":
        return s["min"][1] + s["size"][1]
    return s["center"][1] + (s["radius"] if s["type"] == "circle" else s["radii"][1])


def _shift(shape, dy):
    s = json.loads(json.dumps(shape))
    if "points" in s:
        s["points"] = [[x, r(y + dy)] for x, y in s["points"]]
    if "center" in s:
        s["center"][1] = r(s["center"][1] + dy)
    if "min" in s:
        s["min"][1] = r(s["min"][1] + dy)
    if "gradient" in s:
        s["gradient"]["from"][1] = r(s["gradient"]["from"][1] + dy)
        s["gradient"]["to"][1] = r(s["gradient"]["to"][1] + dy)
    return s


def sky_sprite(shapes):
    moved = []
    for s in shapes:
        s = json.loads(json.dumps(s))
        dx, dy = SKY[0] / 2, SKY[1] / 2
        if "points" in s:
            s["points"] = [[r(x + dx), r(y + dy)] for x, y in s["points"]]
        if "center" in s:
            s["center"] = [r(s["center"][0] + dx), r(s["center"][1] + dy)]
        if "min" in s:
            s["min"] = [r(s["min"][0] + dx), r(s["min"][1] + dy)]
        if "gradient" in s:
            s["gradient"]["from"][1] = r(s["gradient"]["from"][1] + dy)
            s["gradient"]["to"][1] = r(s["gradient"]["to"][1] + dy)
        moved.append(s)
    return sprite(SKY, (0.5, 0.5), 20, moved)


def tiles(parent, sprite_name, order):
    return [{"name": n, "position": [x, 0, 0], "components": [
        {"type": "SpriteRenderer", "sprite": sprite_name, "sortingLayer": "Background", "sortingOrder": order}]}
            for n, x in (("A", -TILE), ("B", 0), ("C", TILE))]


def background(world, art):
    name = world.capitalize()
    celestial_name, celestial_sprite, celestial_pos = art["celestial"]
    sprites = {"Sky" + name: sky_sprite(art["sky"]), celestial_name + name: celestial_sprite,
               name + "Far": layer_sprite(art["far"], 40), name + "Near": layer_sprite(art["near"], 40)}
    template = {
        "name": "Background" + name, "position": [0, 0, 20],
        "components": [{"type": "BackgroundMove", "_children": ["Near/A", "Near/B", "Near/C"], "_bound": TILE / 2,
                        "_distance": TILE, "_speed": -0.1}],
        "children": [
            {"name": "Sky", "components": [{"type": "SpriteRenderer", "sprite": "Sky" + name,
                                             "sortingLayer": "Background", "sortingOrder": 0}]},
            {"name": celestial_name, "position": [celestial_pos[0], celestial_pos[1], 0], "components": [
                {"type": "SpriteRenderer", "sprite": celestial_name + name, "sortingLayer": "Background",
                 "sortingOrder": 1}]},
            {"name": "Far", "position": [-TILE / 2, 0, 0], "components": [
                {"type": "BackgroundMove", "_children": ["Far/A", "Far/B", "Far/C"], "_bound": TILE / 2,
                 "_distance": TILE, "_speed": -0.05}], "children": tiles("Far", name + "Far", 2)},
            {"name": "Near", "position": [-TILE / 2, 0, 0], "children": tiles("Near", name + "Near", 3)},
        ],
    }
    return template, sprites


def write_json(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def update_catalogue(names):
    path = os.path.join(ROOT, "assets", "catalogues", "PrefabFactory.asset.json")
    with open(path) as f:
        text = f.read()
    text = re.sub(r'"_backgrounds": \[[^\]]*\]', '"_backgrounds": ' + json.dumps(names), text)
    with open(path, "w") as f:
        f.write(text)


def main():
    ordered = sorted(THEMES.items(), key=lambda kv: kv[1]["background"])
    names = []
    for world, theme in ordered:
        template, sprites = background(world, theme["art"](random.Random(world)))
        write_json(os.path.join(BACKGROUNDS, template["name"] + ".template.json"), template)
        for sname, data in sprites.items():
            write_json(os.path.join(BACKGROUNDS, "sprites", sname + ".sprite.json"), data)
        names.append(template["name"])
    for sname, data in list(props().items()) + list(gates().items()):
        write_json(os.path.join(LEVEL_SPRITES, sname + ".sprite.json"), data)
    update_catalogue(names)


if __name__ == "__main__":
    main()
