"""Builds a level template from a compact track description.

A track is a list of pieces read left to right by a cursor (x, y): ground
pieces extend the current island of terrain, `gap` ends it (a spiked pit
below) and starts the next one, and markers (`checkpoint`, `finish`, `place`,
`decor`, `sign`) put things on the ground where the cursor stands. Every
island becomes one closed outline drawn and collided the same way.
"""

import math
import random

from themes import THEMES

GROUND_DEPTH = 25.0  # how far below the lowest point of an island its outline closes
SAMPLE = 1.5  # spacing of outline points on curved pieces
RUN_OUT = 60.0  # flat ground past the finish: room for the celebration and a bike still rolling

# Half widths of the decoration sprites, to keep them off slopes and away from each other.
DECOR_HALF_WIDTH = {"TreeRound": 1.3, "TreePine": 1.2, "Bush": 0.9, "Rock": 0.7, "SignArrow": 0.8,
                    "SignDanger": 0.8, "SignSpin": 0.8, "Flowers": 0.8, "Cactus": 0.9, "DryBush": 0.8,
                    "LampPost": 0.6, "Fence": 1.1, "PineSnowy": 1.2, "Snowman": 0.8, "Mushroom": 0.5,
                    "Stump": 0.6, "Palm": 1.5, "Umbrella": 1.1}


# ---- pieces -------------------------------------------------------------------------------------

def flat(length):
    return ("curve", length, lambda u: 0.0)


def slope(length, rise):
    """Eased from level to level: a climb (rise > 0) or a descent."""
    return ("curve", length, lambda u: rise * (1 - math.cos(math.pi * u)) / 2)


def hill(length, height):
    """Up and back down to the same height."""
    return ("curve", length, lambda u: height * (1 - math.cos(2 * math.pi * u)) / 2)


def bumps(count, length, height):
    return [hill(length, height) for _ in range(count)]


def kicker(length, height):
    """A ramp that gets steeper to a sharp lip: a take-off for a gap or a flip."""
    return ("curve", length, lambda u: height * u * u)


def landing(length, drop):
    """Starts steep and flattens out: catches the bike after a jump."""
    return ("curve", length, lambda u: -drop * (1 - (1 - u) * (1 - u)))


def line(length, rise):
    """A straight incline."""
    return ("curve", length, lambda u: rise * u)


def step(drop):
    """A near-vertical ledge down by `drop`."""
    return ("curve", 0.4, lambda u: -drop * u)


def gap(width, rise=0.0, pit=5.0, spikes=True, floor=None):
    """Ends the island; the next starts `width` on and `rise` higher. The pit floor lies `pit` below
    the lower edge and is lined with spikes, or has the object template `floor` standing in its middle."""
    return ("gap", width, rise, pit, spikes, floor)


def checkpoint():
    return ("checkpoint",)


def finish():
    return ("finish",)


def place(template, dx=0.0, dy=0.0, name=None, overrides=None, clear=3.0, on_ground=True, active=True):
    """An object template standing on the ground at the cursor (+dx), raised by dy (or, with
    on_ground False, at the cursor's height + dy). `clear` keeps scattered decoration this far away;
    an inactive object waits for a trigger zone to switch it on."""
    return ("place", template, dx, dy, name, overrides or {}, clear, on_ground, active)


def node(node_json, dx=0.0, dy=0.0, clear=3.0, on_ground=True):
    """A hand-written child node at the cursor (its position is set here)."""
    return ("node", node_json, dx, dy, clear, on_ground)


def marker(name, dx=0.0, dy=0.0, on_ground=False):
    """An empty object that movers can be sent to (their `_target`, `_objDestination`, `moveToThis`)."""
    return ("node", {"name": name}, dx, dy, 0.0, on_ground)


def sign(sprite, dx=0.0):
    return ("decor", sprite, dx)


decor = sign


# ---- builder ------------------------------------------------------------------------------------

def _flatten(pieces):
    for p in pieces:
        if isinstance(p, list):
            yield from _flatten(p)
        else:
            yield p


class Level:
    def __init__(self, name, theme, track, start_y=0.0, seed=None, decor_every=(9, 16)):
        self.name = name
        self.theme = THEMES[theme]
        self.islands = []  # lists of (x, y) top points
        self.pits = []  # (x0, x1, floor y, spikes)
        self.markers = []  # (kind, x, y, payload)
        self.start_y = start_y
        self._build(list(_flatten(track)))
        self.rng = random.Random(seed if seed is not None else name)
        self.decor_every = decor_every

    # The top of the ground: points left to right across every island.
    def _build(self, pieces):
        x, y = -30.0, self.start_y
        top = [(x, y)]
        x = 0.0
        top.append((x, y))
        for p in pieces:
            kind = p[0]
            if kind == "curve":
                _, length, f = p
                n = max(1, int(math.ceil(length / SAMPLE)))
                if f(0.5) == 0.0 and f(1.0) == 0.0:
                    n = 1  # flat: two points are enough
                y0 = y
                for i in range(1, n + 1):
                    u = i / n
                    top.append((round(x + length * u, 3), round(y0 + f(u), 3)))
                x, y = x + length, y0 + f(1.0)
            elif kind == "gap":
                _, width, rise, pit, spikes, floor_object = p
                self.islands.append(top)
                floor = min(y, y + rise) - pit
                self.pits.append((x, x + width, floor, spikes, floor_object))
                x, y = x + width, y + rise
                top = [(x, y)]
            elif kind == "finish":
                self.markers.append(("finish", x, y, None))
                top.append((x + RUN_OUT, y))
                x += RUN_OUT
            else:
                self.markers.append((kind, x, y, p))
        self.islands.append(top)
        self.end_x = x

    def ground_at(self, x):
        for top in self.islands:
            if top[0][0] <= x <= top[-1][0]:
                for (x0, y0), (x1, y1) in zip(top, top[1:]):
                    if x0 <= x <= x1:
                        return y0 if x1 == x0 else y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return None

    def _slope_near(self, x, half):
        ys = [self.ground_at(x + d) for d in (-half, 0.0, half)]
        if any(v is None for v in ys):
            return None
        return max(ys) - min(ys), min(ys)

    # ---- emission -------------------------------------------------------------------------------

    def to_json(self, stars, extra_children=()):
        renderer = {"type": "PolygonRenderer", "sortingLayer": "Terrain", **self.theme["renderer"]}
        children = [{"name": "StartPoint", "position": [0, round(self.start_y + 0.55, 3), 0],
                     "components": [{"type": "StartPoint"}]}]
        for i, top in enumerate(self.islands):
            bottom = min(py for _, py in top) - GROUND_DEPTH
            outline = [list(pt) for pt in top] + [[top[-1][0], bottom], [top[0][0], bottom]]
            children.append({"name": "Ground" if len(self.islands) == 1 else "Ground%d" % i, "tag": "Ground",
                             "components": [{"type": "Terrain", "_outline": outline}, {"type": "ChainCollider2D"},
                                            dict(renderer)]})
        for i, (x0, x1, floor, spikes, floor_object) in enumerate(self.pits):
            pit_renderer = dict(renderer, edgeColor=self.theme["pit"])
            pit_renderer.pop("edgeStripeColor", None)
            pit_renderer.pop("stripeLength", None)
            children.append({"name": "Pit%d" % i, "tag": "Ground", "components": [
                {"type": "Terrain", "_outline": [[x0, floor], [x1, floor], [x1, floor - 20], [x0, floor - 20]]},
                {"type": "ChainCollider2D"}, pit_renderer]})
            if spikes:
                children.append(_spikes("Spikes%d" % i, x0, x1, floor, 1.6 if floor_object else 0.0))
            if floor_object:
                children.append({"name": "%s%d" % (floor_object, i), "template": floor_object,
                                 "position": [round((x0 + x1) / 2, 3), round(floor, 3), 0]})

        taken = []  # (x, half width) kept clear of decoration
        cp = 0
        objects = 0
        for kind, x, y, p in self.markers:
            if kind == "checkpoint":
                cp += 1
                # The marker the level's checkpoint art is readied by, a little before it.
                ahead = self.ground_at(x - 8)
                children.append({"name": "PreloadCheckpoint%d" % cp, "position": [round(x - 8, 3), round(
                    ahead if ahead is not None else y, 3), 0], "components": [{"type": "TriggerPreloadCheckPoint"}]})
                children.append(_checkpoint(cp, x, y))
                taken.append((x, 2.0))
            elif kind == "place":
                _, template, dx, dy, name, overrides, clear, on_ground, active = p
                objects += 1
                gy = self.ground_at(x + dx) if on_ground else None
                py = (gy if gy is not None else y) + dy
                child = {"name": name or "%s%d" % (template, objects), "template": template,
                         "position": [round(x + dx, 3), round(py, 3), 0]}
                if overrides:
                    child["overrides"] = overrides
                if not active:
                    child["active"] = False
                children.append(child)
                taken.append((x + dx, clear))
            elif kind == "node":
                _, body, dx, dy, clear, on_ground = p
                gy = self.ground_at(x + dx) if on_ground else None
                py = (gy if gy is not None else y) + dy
                children.append(dict(body, position=[round(x + dx, 3), round(py, 3), 0]))
                taken.append((x + dx, clear))
            elif kind == "decor":
                _, sprite, dx = p
                gx = x + dx
                children.append(_sprite(sprite, gx, self.ground_at(gx), 0))
                taken.append((gx, DECOR_HALF_WIDTH[sprite] + 0.5))
        for x0, x1, *_ in self.pits:
            taken.append((x0, 3.0))
            taken.append((x1, 3.0))
        finish_x = next(x for k, x, _, _ in self.markers if k == "finish")
        taken.append((finish_x, 4.0))
        taken.append((0.0, 3.0))

        children.extend(self._scatter(taken))
        children.extend(extra_children)
        fy = next(y for k, _, y, _ in self.markers if k == "finish")
        children.append(_finish(finish_x, fy, self.theme))

        level = {"type": "Level", "_startPoint": "StartPoint", "_backgroundID": self.theme["background"],
                 "_timeGet1Star": stars[0], "_timeGet2Star": stars[1], "_timeGet3Star": stars[2]}
        return {"name": self.name, "components": [level], "children": children}

    def _scatter(self, taken):
        out = []
        lo, hi = self.decor_every
        x = -12.0
        order = 0
        while x < self.end_x - 2:
            x += self.rng.uniform(lo, hi)
            sprite = self.rng.choice(self.theme["decor"])
            half = DECOR_HALF_WIDTH[sprite]
            near = self._slope_near(x, half)
            if near is None:
                continue
            spread, low = near
            if spread > 0.25 * half:  # a sloping spot would leave a corner in the air
                continue
            if any(abs(x - tx) < half + th for tx, th in taken):
                continue
            order += 1
            # Sunk a little so the lowest corner still touches a gentle slope.
            out.append(_sprite(sprite, round(x, 2), low - 0.05, -1 if sprite.startswith("Tree") else 1))
            taken.append((x, half))
        return out


# ---- nodes shared by every level ----------------------------------------------------------------

def _sprite(sprite, x, y, order):
    return {"name": sprite, "position": [x, round(y, 3), 0],
            "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": "Objects",
                            "sortingOrder": order}]}


def _spikes(name, x0, x1, floor, keep_middle=0.0):
    """Teeth along the pit floor, leaving `keep_middle` either side of its centre bare."""
    teeth = []
    n = int((x1 - x0) // 2)
    start = x0 + ((x1 - x0) - 2 * n) / 2
    middle = (x1 - x0) / 2
    for i in range(n):
        left = start - x0 + 2 * i
        if keep_middle and left + 2 > middle - keep_middle and left < middle + keep_middle:
            continue
        teeth.append({"name": "Teeth%d" % i, "position": [round(left, 3), 0, 0],
                      "components": [{"type": "SpriteRenderer", "sprite": "Spikes", "sortingLayer": "Objects",
                                      "sortingOrder": 3}]})
    return {"name": name, "tag": "Trap", "position": [x0, round(floor, 3), 0],
            "components": [{"type": "BoxCollider2D", "size": [round(x1 - x0, 3), 0.7],
                            "offset": [round((x1 - x0) / 2, 3), 0.35]}],
            "children": teeth}


def _checkpoint(i, x, y):
    name = "Checkpoint%d" % i
    return {
        "name": name, "position": [round(x, 3), round(y, 3), 0],
        "components": [
            {"type": "Checkpoint", "_objOff": name + "/Flag/Off", "_objOn": name + "/Flag/On"},
            {"type": "CheckpointAnimation", "_root": name + "/Flag"},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.5, 9], "offset": [0, 4]},
        ],
        "children": [
            {"name": "CheckpointPole", "position": [0, 0, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "CheckpointPole", "sortingLayer": "Objects", "sortingOrder": 1}]},
            {"name": "Flag", "position": [0.08, 2.6, 0], "children": [
                {"name": "Off", "components": [{"type": "SpriteRenderer", "sprite": "CheckpointFlagOff",
                                                 "sortingLayer": "Objects", "sortingOrder": 2}]},
                {"name": "On", "active": False, "components": [{"type": "SpriteRenderer", "sprite": "CheckpointFlagOn",
                                                                 "sortingLayer": "Objects", "sortingOrder": 2}]},
            ]},
        ],
    }


def _firework(name, pos, colour, delay):
    return {"name": name, "active": False, "position": pos, "components": [{
        "type": "ParticleSystem", "sortingLayer": "Effects", "duration": 1.2, "looping": True, "playOnAwake": True,
        "startLifetime": [1.1, 1.1], "startSpeed": [6, 6], "startSize": [0.5, 0.5], "endSize": 0.15,
        "startColor": colour, "endColor": colour + "00", "gravityModifier": 0.6, "drag": 1.5, "maxParticles": 120,
        "rateOverTime": 0, "bursts": [{"time": delay, "count": 45}], "shape": "circle", "radius": 0.1,
        "sprite": "FinishSpark", "additive": False}]}


def _finish(x, y, theme):
    """The finish gate of the level's world, with fireworks in colours that show on its sky (the HUD
    shows the "FINISH!" banner with the time)."""
    colours = theme["fireworks"]
    return {
        "name": "Finish", "position": [round(x, 3), round(y, 3), 0],
        "components": [
            {"type": "Finish"},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 12], "offset": [0.5, 5]},
            {"type": "SpriteRenderer", "sprite": theme["gate"], "sortingLayer": "Objects", "sortingOrder": 0},
        ],
        "children": [
            _firework("FireworkLeft", [-3.5, 5.0, 0], colours[0], 0.0),
            _firework("FireworkRight", [3.5, 5.8, 0], colours[1], 0.35),
            _firework("FireworkHigh", [0, 7.2, 0], colours[2], 0.7),
        ],
    }
