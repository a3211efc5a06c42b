#!/usr/bin/env python3
"""The level set from level 4 on and the challenge levels, as compact track descriptions.

Run from the repository root: python3 tools/levels/levels.py
It writes assets/levels/<name>.template.json for every level below, the
level-4-on and challenge entries of the game catalogue's level lists, and the
star times of every level (the first three too) from their skilled rides.
Edit the descriptions here, never the generated templates.
"""

import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from track import (Level, bumps, checkpoint, finish, flat, gap, hill, kicker, landing, line, marker,  # noqa: E402
                   node, place, sign, slope, step)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


# ---- set pieces: the level objects in the ways they are fun to meet ---------------------------------

def saw_jump(saw="Saw", height=2.5):
    """A hop off a ledge over a spinning blade at its foot."""
    return [sign("SignDanger", -4), kicker(12, height), step(height), place(saw, 4.5), flat(16)]


def ball_drop(trigger=4.0):
    """An iron ball that drops as the rider comes: at speed he is under it before it falls, slowed
    down he is not. The ball lets go when the rider is `trigger` units before it."""
    overrides = {":BoxCollider2D": {"offset": [-trigger, 1.5]}}
    return [flat(4), place("BallFalling", 8, overrides=overrides, clear=8), flat(18)]


def tnt_hop(tnt="TNT"):
    """A bump to hop a charge: it arms as the rider flies over and blows a second later, so only a
    rider who keeps going is out of its reach."""
    return [kicker(8, 1.2), step(1.2), place(tnt, 2.2), flat(18)]


def bridge(template, boards=2):
    """A pit spanned by 3-unit planks flush with the banks: ice shatters a moment after a wheel
    touches it, wood gives way behind the rider. Either way only a rider who keeps going gets over."""
    width = 3 * boards
    return [flat(20), gap(width, 0)] + [place(template, -width + 1.5 + 3 * i, on_ground=False, clear=1)
                                        for i in range(boards)] + [flat(14)]


def trapdoor():
    """A swing deck over most of a pit that drops from its hinge as the wheels reach it."""
    return [flat(12), slope(10, -1.5), flat(4), gap(3.6, 0), place("Swing", -3.6, on_ground=False, clear=1),
            flat(14)]


def drawbridge(template="Drawbridge", name=None):
    """A bridge standing up on the far bank that swings down as the rider comes (its trigger moved
    9 units out, so a rider at full speed meets it lying flat)."""
    early = {"Deck:BoxCollider2D": {"offset": [1.0, 9.0]}}
    # The deck is 4 long: over a pit of 3.8 it comes to rest on the near bank, flush with it.
    return [flat(14), gap(3.8, 0), place(template, 0, -0.2, on_ground=False, name=name, clear=2, overrides=early),
            flat(14)]


def switch_bridge():
    """A floor switch that lowers the bridge ahead: the bridge only starts when a wheel hits it."""
    zone = {":TriggerActive": {"_isActiveOnTrigger": True, "_tagTrigger": "Motor",
                               "_activeComponents": ["Gate/Deck:ObjectRotation2"]}}
    return [flat(6), place("SwitchButton", 0, clear=2), place("TriggerActive", 0, overrides=zone, clear=1),
            flat(4)] + drawbridge("DrawbridgeSwitchable", "Gate")


def water_crossing(rafts=2, crates=0):
    """A pool with rafts (and crates, which tip more easily) floating across it: ride over them
    before they tip or sink under the bike."""
    floats = ["RaftOnWater"] * (rafts // 2) + ["BoxOnWater"] * crates + ["RaftOnWater"] * (rafts - rafts // 2)
    widths = {"RaftOnWater": 4.0, "BoxOnWater": 2.4}
    lift = {"RaftOnWater": 0.27, "BoxOnWater": 0.47}  # centre above the surface once afloat
    width = sum(widths[f] for f in floats) + 0.3 * (len(floats) + 1)
    pieces = [flat(12), gap(width, 0, pit=3, spikes=False),
              place("Water", -width / 2, -0.7, on_ground=False, clear=2,
                    overrides={":BoxCollider2D": {"size": [width, 3]}})]
    x = -width + 0.3
    for f in floats:
        mass = {"RaftOnWater": {":Rigidbody2D": {"mass": 15}}, "BoxOnWater": {":Rigidbody2D": {"mass": 20}}}[f]
        pieces.append(place(f, x + widths[f] / 2, -0.7 + lift[f], on_ground=False, clear=0, overrides=mass))
        x += widths[f] + 0.3
    return pieces + [flat(14)]


def rocket_jump():
    """A rocket before the longest jump: take it and the boost carries the bike over."""
    return [flat(8), place("ItemRocket", 0, 1.0, clear=2), flat(12), kicker(16, 3.5), gap(13, -2),
            landing(18, 3), flat(12)]


def falling_blades():
    """Blades hanging over the track that drop as the rider rides under them."""
    drop = {":TriggerChangeRigibody": {"rigidbodys": ["FallingBlade1:Rigidbody2D", "FallingBlade2:Rigidbody2D"]}}
    return [flat(6), place("TriggerChangeRigibody", 0, overrides=drop, clear=1),
            place("SawBladeFree", 5, 6.5, name="FallingBlade1", clear=1),
            place("SawBladeFree", 8, 7.5, name="FallingBlade2", clear=1), flat(18)]


def stars_over(jump):
    """Stars to pick up along the arc of a jump."""
    return jump + [place("ItemCollectable", -12, 3.5, on_ground=False, clear=0)]


def stars(*heights):
    """Stars to pick up, one every 3 units ahead of the cursor at these heights above the ground."""
    return [place("ItemCollectable", 3 * i, h, clear=0) for i, h in enumerate(heights)]


def appearing_bridge():
    """Ice planks over a pit that only appear as the rider comes (an Olympic zone switches them on)."""
    planks = [place("PlankIce", -6 + 1.5 + 3 * i, on_ground=False, name="HiddenPlank%d" % i, clear=1,
                    active=False) for i in range(2)]
    zone = {":OlympicActive": {"_objects": ["HiddenPlank0", "HiddenPlank1"]}}
    return [place("OlympicActive", 0, overrides=zone, clear=1), flat(20), gap(6, 0)] + planks + [flat(14)]


def blade_gate():
    """A blade spinning in the way that a floor switch puts away (an Olympic zone switches it off)."""
    zone = {":OlympicDeactive": {"_tagTrigger": "Motor", "_objects": ["GateBlade"]}}
    return [flat(4), place("SwitchButton", 0, clear=2), place("OlympicDeactive", 0, overrides=zone, clear=1),
            flat(12), place("SawSteady", 0, name="GateBlade", clear=3), flat(14)]


def vanishing_blade():
    """A blade hanging where the jump flies that is gone by the time the rider takes off."""
    zone = {":TriggerDeactive": {"_objects": ["JumpBlade"]}}
    return [flat(6), place("TriggerDeactive", 0, overrides=zone, clear=1), flat(14), kicker(14, 3.5),
            place("SawBladeFree", 4, 1.5, on_ground=False, name="JumpBlade", clear=0), gap(9, -2),
            landing(14, 2), flat(10)]


def moving_bridges():
    """Three platforms over three small pits: one sinks when the bike comes aboard, one rises once a
    wheel is on it, one rides up and down for good."""
    # Slow, so the bike is across before any of them has moved far; each goes to a marker of the level.
    ferry = {"Platform:ObjectMoveAndBackScript": {"_speed": 1.0, "_target": "FerryBottom"}}
    lift = {"Platform:ObjectMove": {"_speed": 1.0, "_objDestination": "LiftTop"}}
    shuttle = {"Platform:ObjectMoveAndBack": {"_speed": 1.0, "_target": "ShuttleBottom"}}
    return [flat(14), gap(3.2, 0), place("PlatformFerry", -1.6, on_ground=False, overrides=ferry, clear=1),
            marker("FerryBottom", -1.6, -3), flat(6), gap(3.2, 0),
            place("PlatformLift", -1.6, on_ground=False, overrides=lift, clear=1), marker("LiftTop", -1.6, 3),
            flat(6), gap(3.2, 0), place("PlatformShuttle", -1.6, on_ground=False, overrides=shuttle, clear=1),
            marker("ShuttleBottom", -1.6, -1), flat(14)]


def rising_ramp():
    """A ramp that rises out of the ground as the bike comes and throws it over a pit."""
    early = {"Ramp:BoxCollider2D": {"offset": [-8.0, 2.1]}}
    return [flat(24), place("RisingRamp", -4, overrides=early, clear=2), gap(8, -2.5), landing(14, 2.5), flat(10)]


def launcher_hop(template="SawLauncher"):
    """A charge to hop that throws a blade up (SawLauncher) or a boulder ahead (TNTDebris) as the
    rider comes: keep going and it falls behind."""
    return [kicker(8, 1.2), step(1.2), place(template, 2.2), flat(20)]


def fan_pit(width=7):
    """A pit with a fan humming among the spikes at its bottom."""
    return [flat(12), kicker(14, 3), gap(width, -1.5, floor="Fan"), landing(12, 2), flat(10)]

def whoops(count=4, length=3.5, height=1.0):
    """Tight bumps: a held throttle bucks the bike over them; a rider who eases off and keeps the
    nose down rolls through."""
    return [sign("SignDanger", -4), bumps(count, length, height), flat(16)]


def kerb(height=0.8):
    """A step up too tall to roll over: lift the front wheel onto it (lean back) and bring the nose
    down once up (lean forward)."""
    return [flat(12), step(-height), flat(18)]


def spin_zone(dx=-6):
    """Marks a jump worth a flip (authored values only, as the zone carries them)."""
    zone = {"type": "TriggerSpinPlayer", "tagTrigger": "Player", "angle": 360, "rotate": 1}
    return node({"name": "SpinZone", "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 4], "offset": [0, 2]}, zone]}, dx, clear=1)


def engine_note(dx=0):
    """A zone that carries the engine's roar for a jump (authored values only)."""
    return node({"name": "EngineNote", "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 4], "offset": [0, 2]},
        {"type": "TriggerActiveSoundMotor", "audio": "sfx_moto_boost"}]}, dx, clear=1)


def timed_zone(dx=0, seconds=1.0):
    """A zone with the time after which it would switch itself off (authored values only)."""
    return node({"name": "TimedZone", "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 4], "offset": [0, 2]},
        {"type": "TriggerAndDisable", "TriggerWithWho": "Player", "timeToDisable": seconds}]}, dx, clear=1)


def spline_bridge():
    """A platform on a curved track bridging a small pit; a wheel on it sends it up and over along its
    arc, so only a rider who keeps going crosses on it."""
    return [flat(14), gap(3.2, 0), place("SplinePlatform", -1.6, on_ground=False, clear=1), flat(16)]


def crate_stack(dx=20):
    """Crates past the finish line for a rolling bike to scatter; each sits on its centre of mass low
    down (SetCenterMass), so the stack stands until it is hit."""
    crates = []
    for i, (cx, cy) in enumerate(((0, 0.5), (1.05, 0.5), (0.52, 1.5))):
        crates.append(node({"name": "Crate%d" % i, "components": [
            {"type": "Rigidbody2D", "mass": 4},
            {"type": "BoxCollider2D", "size": [1.0, 1.0]},
            {"type": "SetCenterMass", "centerMass": "Crate%d/Low" % i},
            {"type": "SpriteRenderer", "sprite": "Crate", "sortingLayer": "Objects", "sortingOrder": 2}],
            "children": [{"name": "Low", "position": [0, -0.3, 0]}]}, dx + cx, cy, clear=2))
    return crates


# (name, theme, par, track): the star times follow from the level's skilled ride (record_skilled.py,
# skilled_times.json); par, a rough time in seconds, stands in until the level has one.
NORMAL = [
    ("Level03", "meadow", 38.0, [
        sign("SignArrow", 6), flat(24), hill(24, 3), flat(10), checkpoint(), flat(24), whoops(3, 4, 0.9),
        kicker(14, 3), gap(8, -1.5), landing(12, 2), flat(10), checkpoint(), flat(24), kerb(0.7), slope(20, 3),
        flat(10), step(2), flat(14), checkpoint(), flat(24), hill(26, 4), flat(10), whoops(4, 3.5, 1.0),
        flat(16), crate_stack(), finish()]),
    ("Level04", "meadow", 16.0, [
        sign("SignArrow", 6), flat(20), slope(18, -4), flat(8), kerb(0.8), sign("SignDanger", -4),
        kicker(12, 2.5), gap(6, -3), landing(12, 3), flat(10), checkpoint(), flat(24), slope(16, -4), flat(8),
        whoops(4, 3.5, 1.0),
        kerb(0.8), flat(14), finish()]),
    ("Level05", "desert", 19.2, [
        sign("SignArrow", 6), flat(18), hill(20, 2.5), flat(8), whoops(4, 3.5, 1.0), flat(10),
        sign("SignDanger", -6), kicker(12, 2.5), gap(6, -1.5), landing(10, 1.5), flat(6), kerb(0.8),
        bumps(3, 10, 1.2), kerb(0.8), flat(14), finish()]),
    ("Level06", "desert", 22.8, [
        sign("SignArrow", 6), flat(16), slope(20, 3), flat(10), step(1.5), flat(10), step(2), kerb(0.8),
        hill(26, 4), flat(16), checkpoint(), flat(24), spin_zone(), kicker(14, 3), gap(7, -1), landing(12, 2),
        flat(10), whoops(5, 3.5, 1.0), bumps(2, 14, 2), flat(12), finish()]),
    ("Level07", "desert", 27.8, [
        flat(20), whoops(4, 3.5, 1.0), flat(10), bumps(3, 12, 2), flat(8), checkpoint(), flat(24),
        stars(1.5, 1.5, 1.5), flat(10), hill(30, 6), flat(10), slope(22, -4), kerb(0.8), hill(18, 2.5),
        whoops(3, 4, 1.1), flat(16), finish()]),
    ("Level08", "desert", 19.4, [
        sign("SignArrow", 6), flat(26), sign("SignDanger", -6), kicker(14, 3.5), gap(9, -2), landing(14, 2),
        flat(6), whoops(4, 3.5, 1.0), hill(22, 3), flat(10), checkpoint(), flat(24), kerb(0.8), kicker(14, 3.5),
        gap(10, -2), landing(14, 2.5), flat(18), finish()]),
    ("Level09", "desert", 24.4, [
        flat(18), line(30, 6), flat(8), line(24, 5), kerb(0.8), flat(6), checkpoint(), flat(24),
        stars(1.5, 1.5, 1.5), flat(6), slope(30, -8), flat(10), whoops(5, 3.5, 1.0), kicker(12, 2.5), gap(7, -2),
        landing(16, 3), flat(14), hill(24, 3), flat(14), finish()]),
    ("Level10", "night", 28.2, [
        flat(20), step(2.5), flat(14), step(3), kerb(0.8), hill(16, 2), flat(10), step(3), flat(16),
        checkpoint(), flat(24), saw_jump(), whoops(4, 3.5, 1.0), flat(12), slope(24, 4), flat(8),
        sign("SignDanger", -4), kicker(12, 2.5), gap(8, -3), landing(14, 2), flat(16), finish()]),
    ("Level11", "night", 34.5, [
        flat(20), hill(34, 7), flat(8), hill(28, 5), kerb(0.8), checkpoint(), flat(24), kicker(18, 4),
        gap(10, -2), landing(16, 3), flat(10), whoops(4, 3.5, 1.1), flat(10), checkpoint(), flat(24),
        ball_drop(), slope(18, 3), kerb(0.8), slope(18, -5), flat(16), finish()]),
    ("Level12", "night", 30.4, [
        flat(28), kicker(14, 3.5), gap(9, -1), landing(12, 2.5), flat(12), kicker(12, 3), gap(8, -1),
        landing(12, 2), flat(8), whoops(4, 3.5, 1.0), checkpoint(), flat(24), stars(1.5, 1.5, 1.5, 1.5),
        tnt_hop(), hill(30, 6), flat(6), hill(30, 6), kerb(0.8), checkpoint(), flat(24), step(2), flat(10),
        step(2), flat(8), whoops(3, 4, 1.1), flat(14), finish()]),
    ("Level13", "night", 35.4, [
        flat(20), whoops(5, 3.5, 1.0), flat(12), line(26, 6), flat(6), step(2.5), flat(12), step(2.5), kerb(0.8),
        checkpoint(), flat(24), saw_jump("SawSteady"), kicker(14, 3.5), gap(10, -2.5), landing(16, 2),
        flat(14), checkpoint(), flat(24), ball_drop(), whoops(4, 3.5, 1.1), hill(36, 8), flat(16), finish()]),
    ("Level14", "night", 42.4, [
        flat(24), hill(24, 4), hill(24, 4), flat(10), kicker(14, 3.5), gap(9, -2), landing(14, 2.5), flat(12),
        checkpoint(), flat(24), line(28, 7), kerb(0.8), slope(30, -9), flat(8), whoops(4, 3.5, 1.1),
        checkpoint(), flat(24), bumps(3, 12, 2), fan_pit(), tnt_hop("TNTWheel"), engine_note(), kicker(14, 3),
        gap(8, -1.5), landing(12, 2), flat(18), finish()]),
    ("Level15", "snow", 41.9, [
        flat(20), hill(30, 6), flat(6), step(3), flat(10), kicker(16, 3.5), gap(10, -2), landing(16, 3), flat(8),
        whoops(4, 3.5, 1.1), checkpoint(), flat(24), launcher_hop(), flat(10), whoops(4, 3.5, 1.0), line(24, 6),
        kerb(0.8), slope(24, -8), flat(10), checkpoint(), flat(24), saw_jump(), flat(8), kicker(14, 3.5),
        gap(9, -1.5), landing(14, 2), flat(18), finish()]),
    ("Level16", "snow", 36.9, [
        flat(22), slope(26, 5), flat(10), step(3), kerb(0.8), step(3), flat(14), checkpoint(), flat(24),
        ball_drop(4.5), hill(20, 3), hill(20, 3), whoops(4, 3.5, 1.1), flat(12), checkpoint(), flat(24),
        launcher_hop("TNTDebris"), flat(10), kicker(18, 4), gap(10, -3), landing(18, 3), flat(10), line(20, 5),
        kerb(0.8), step(3.5), flat(20), finish()]),
    ("Level17", "snow", 41.8, [
        flat(28), kicker(14, 3), gap(8, -1), landing(12, 2), flat(14), kicker(14, 3), gap(8, -1), landing(12, 2),
        flat(8), whoops(5, 3.5, 1.1), checkpoint(), flat(24), line(30, 8), kerb(0.8), slope(30, -8), flat(12),
        checkpoint(), flat(24), tnt_hop(), saw_jump("SawSteady"), whoops(4, 3.5, 1.0), flat(10),
        spin_zone(), kicker(18, 4), gap(10, -2), landing(16, 3), flat(18), finish()]),
    ("Level18", "snow", 43.5, [
        flat(22), hill(36, 8), flat(6), hill(26, 5), kerb(0.8), step(2.5), flat(10), checkpoint(), flat(24),
        rising_ramp(), flat(12), kicker(14, 3.5), gap(10, -2), landing(14, 2), flat(8), kicker(14, 3.5),
        gap(10, -2), landing(14, 2), flat(8), whoops(5, 3.5, 1.1), checkpoint(), flat(24), fan_pit(), line(28, 7),
        kerb(0.8), step(3), flat(12), step(3), flat(18), finish()]),
    ("Level19", "snow", 40.7, [
        flat(20), whoops(4, 3.5, 1.1), bumps(3, 14, 2.5), flat(10), kicker(16, 3.5), gap(10, -2.5),
        landing(16, 3), flat(12), checkpoint(), flat(24), bridge("PlankIce"), flat(10), slope(30, 7), kerb(0.8),
        kicker(10, 2), gap(8, -2), landing(12, 2), flat(10), checkpoint(), flat(24), hill(34, 7), flat(8),
        step(3.5), flat(10), whoops(5, 3.5, 1.1), flat(18), finish()]),
    ("Level20", "forest", 52.2, [
        flat(22), line(26, 6), kerb(0.8), kicker(10, 2), gap(8, -3), landing(14, 2), flat(12), checkpoint(),
        flat(24), bridge("PlankWood", 1), flat(10), hill(30, 6), flat(4), hill(30, 6), flat(10), checkpoint(),
        flat(24), stars(1.5, 1.5, 1.5), flat(10), kicker(18, 4), gap(10, -2.5), landing(18, 3), flat(8),
        whoops(5, 3.5, 1.1), checkpoint(), flat(24), trapdoor(), flat(10), slope(30, -6), kerb(0.8), flat(20),
        finish()]),
    ("Level21", "forest", 55.4, [
        flat(28), kicker(14, 3.5), gap(10, -1.5), landing(14, 2), flat(10), hill(40, 9), kerb(0.8),
        checkpoint(), flat(24), drawbridge(), flat(12), step(3), flat(12), step(3), flat(8), whoops(5, 3.5, 1.1),
        step(3), flat(12), checkpoint(), flat(24), timed_zone(), falling_blades(), flat(12), line(30, 7), kerb(0.8),
        kicker(10, 2), gap(8, -4), landing(16, 3), flat(12), checkpoint(), flat(24), blade_gate(), flat(10),
        whoops(5, 3.5, 1.1), flat(20), finish()]),
    ("Level22", "forest", 59.2, [
        flat(22), hill(24, 4), flat(4), kicker(16, 3.5), gap(10, -2), landing(14, 2.5), flat(6),
        whoops(4, 3.5, 1.1), checkpoint(), flat(24), water_crossing(), flat(10), line(34, 9), kerb(0.8),
        slope(34, -9), flat(10), checkpoint(), flat(24), moving_bridges(), spline_bridge(), kicker(18, 4),
        gap(10, -2.5), landing(18, 3), flat(8), kicker(12, 3), gap(8, -1), landing(12, 2), flat(12),
        checkpoint(), flat(24), saw_jump("SawSteady"), whoops(5, 3.5, 1.1), hill(30, 6), flat(20), finish()]),
    ("Level23", "forest", 51.8, [
        flat(20), whoops(6, 3.5, 1.0), flat(16), kicker(16, 3.5), gap(10, -2), landing(16, 3), flat(10),
        checkpoint(), flat(24), switch_bridge(), flat(10), line(28, 7), kerb(0.8), step(3.5), flat(12), step(3.5),
        flat(12), checkpoint(), flat(24), saw_jump(), whoops(4, 3.5, 1.1), hill(36, 8), flat(6), hill(30, 6),
        kerb(0.8), checkpoint(), flat(24), spin_zone(), kicker(18, 4), gap(10, -2), landing(18, 3), flat(20),
        finish()]),
    ("Level24", "forest", 55.7, [
        flat(22), line(30, 8), kerb(0.8), kicker(10, 2), gap(8, -4), landing(16, 4), flat(10), checkpoint(),
        flat(24), rocket_jump(), flat(6), whoops(5, 3.5, 1.1), bumps(4, 12, 2.2), flat(10), kicker(16, 3.5),
        gap(10, -2), landing(16, 3), flat(10), checkpoint(), flat(24), appearing_bridge(), flat(10), hill(40, 9),
        kerb(0.8), step(3), flat(12), checkpoint(), flat(24), tnt_hop(), whoops(4, 3.5, 1.1), kicker(14, 3.5),
        gap(10, -1.5), landing(14, 2), flat(20), finish()]),
    ("Level25", "seaside", 60.7, [
        flat(28), kicker(16, 3.5), gap(10, -2), landing(14, 2.5), flat(6), kicker(16, 3.5), gap(10, -2),
        landing(14, 2.5), flat(6), whoops(5, 3.5, 1.1), checkpoint(), flat(24), bridge("PlankIce", 4), flat(10),
        line(32, 8), kerb(0.8), slope(30, -10), flat(10), checkpoint(), flat(24), ball_drop(), flat(6),
        whoops(6, 3.5, 1.1), checkpoint(), flat(24), vanishing_blade(), flat(10), hill(34, 7), kerb(0.8),
        kicker(18, 4), gap(10, -3), landing(18, 3), flat(20), finish()]),
    ("Level26", "seaside", 56.1, [
        flat(22), hill(30, 6), hill(30, 6), kerb(0.8), kicker(16, 3.5), gap(10, -2.5), landing(16, 3), flat(10),
        checkpoint(), flat(24), water_crossing(3), flat(10), step(3), flat(12), step(3), flat(8),
        whoops(5, 3.5, 1.1), step(3), flat(10), checkpoint(), flat(24), tnt_hop("TNTWheel"), flat(10), line(36, 9),
        kerb(0.8), kicker(10, 2), gap(8, -4), landing(16, 3), flat(10), checkpoint(), flat(24), rising_ramp(),
        flat(6), whoops(6, 3.5, 1.1), bumps(4, 12, 2), flat(20), finish()]),
    ("Level27", "seaside", 62.4, [
        flat(28), kicker(18, 4), gap(10, -2.5), landing(18, 3), flat(10), hill(40, 10), kerb(0.8), checkpoint(),
        flat(24), trapdoor(), flat(10), kicker(16, 3.5), gap(10, -2), landing(16, 3), flat(6), whoops(5, 3.5, 1.1),
        kicker(16, 3.5), gap(10, -2), landing(16, 3), flat(10), checkpoint(), flat(24), slope(16, -3),
        bridge("PlankWood", 1), flat(10), line(34, 9), kerb(0.8), step(3.5), flat(10), step(3.5), flat(10),
        checkpoint(), flat(24), saw_jump("SawSteady"), whoops(6, 3.5, 1.1), bumps(5, 10, 2), flat(20), finish()]),
    ("Level28", "seaside", 60.5, [
        flat(22), whoops(5, 3.5, 1.1), bumps(4, 10, 2), flat(8), line(30, 8), kerb(0.8), kicker(10, 2.5),
        gap(8, -4), landing(16, 3), flat(10), checkpoint(), flat(24), falling_blades(), flat(10), hill(36, 8),
        flat(4), hill(36, 8), kerb(0.8), checkpoint(), flat(24), stars(1.5, 1.5, 1.5), drawbridge(), flat(10),
        kicker(18, 4), gap(10, -3), landing(18, 3), flat(6), whoops(6, 3.5, 1.1), kicker(12, 3), gap(8, -1.5),
        landing(14, 2), flat(10), checkpoint(), flat(24), ball_drop(), flat(10), slope(34, -8), kerb(0.8),
        flat(20), finish()]),
    ("Level29", "seaside", 69.4, [
        flat(28), kicker(16, 3.5), gap(10, -2), landing(16, 3), flat(8), hill(40, 10), kerb(0.8), checkpoint(),
        flat(24), rocket_jump(), flat(6), whoops(6, 3.5, 1.1), bumps(6, 9, 1.8), flat(10), kicker(18, 4),
        gap(10, -3), landing(18, 3), flat(10), checkpoint(), flat(24), water_crossing(), flat(10), line(36, 9),
        kerb(0.8), step(3.5), flat(12), step(3.5), flat(10), checkpoint(), flat(24), switch_bridge(), flat(6),
        whoops(6, 3.5, 1.1), kicker(16, 3.5), gap(10, -2), landing(16, 3), flat(6), kicker(16, 3.5), gap(10, -2),
        landing(16, 3), flat(20), crate_stack(), finish()]),
]

CHALLENGE = [
    ("Challenge00", "meadow", 18.1, [
        flat(28), kicker(14, 3.5), gap(9, -2), landing(14, 2), flat(6), whoops(5, 3.5, 1.1), kicker(14, 3.5),
        gap(9, -2), landing(14, 2), kerb(0.8), kicker(14, 3.5), gap(9, -2), landing(14, 2), flat(16), finish()]),
    ("Challenge01", "desert", 23.3, [
        flat(20), whoops(8, 3.5, 1.1), flat(10), line(24, 6), kerb(0.8), step(3), flat(12), step(3), flat(16),
        ball_drop(), flat(10), finish()]),
    ("Challenge02", "night", 18.5, [
        flat(28), kicker(16, 3.5), gap(10, -3), landing(18, 3), flat(6), whoops(6, 3.5, 1.1), kicker(16, 3.5),
        gap(10, -3), landing(18, 3), kerb(0.8), bridge("PlankIce"), flat(10), finish()]),
    ("Challenge03", "snow", 24.1, [
        flat(20), hill(40, 10), kerb(0.8), hill(36, 9), flat(4), hill(32, 8), flat(4), whoops(6, 3.5, 1.1),
        slope(30, -8), kerb(0.8), whoops(5, 3.5, 1.1), tnt_hop(), flat(10), finish()]),
    ("Challenge04", "forest", 29.1, [
        flat(20), line(30, 8), kerb(0.8), kicker(10, 2), gap(8, -5), landing(18, 3), flat(12), kicker(16, 3.5),
        gap(10, -2), landing(16, 3), flat(6), whoops(6, 3.5, 1.1), flat(16), water_crossing(), flat(10),
        finish()]),
    ("Challenge05", "seaside", 24.9, [
        flat(20), step(3), flat(12), step(3), kerb(0.8), step(3), flat(14), kicker(16, 3.5), gap(10, -2),
        landing(16, 3), flat(6), whoops(6, 3.5, 1.1), hill(36, 8), kerb(0.8), kicker(16, 3.5), gap(10, -2),
        landing(16, 3), flat(16), saw_jump(), flat(10), finish()]),
    ("Challenge06", "snow", 30.7, [
        flat(28), kicker(16, 3.5), gap(10, -2.5), landing(18, 3), flat(6), whoops(6, 3.5, 1.1), kicker(16, 3.5),
        gap(10, -2), landing(16, 3), kerb(0.8), kicker(16, 3.5), gap(10, -2), landing(16, 3), flat(6),
        whoops(6, 3.5, 1.1), kicker(16, 3.5), gap(10, -3), landing(18, 3), flat(16), rocket_jump(), flat(10),
        finish()]),
]


SKILLED_TIMES = os.path.join(os.path.dirname(__file__), "skilled_times.json")


def skilled_times():
    """Each level's skilled ride time (scored, flips taken off), from record_skilled.py."""
    if not os.path.exists(SKILLED_TIMES):
        return {}
    with open(SKILLED_TIMES) as f:
        return {name: entry["time"] for name, entry in json.load(f).items()}


def star_times(skilled):
    """1, 2 and 3 stars from the skilled ride's time: three within a few percent of it (the next whole
    second at least), two for a clean ride, one for any finish short of five times it."""
    three = math.floor(skilled * 1.04)
    if three <= skilled:
        three = math.floor(skilled) + 1
    two = max(math.ceil(skilled * 1.3), three + 1)
    return max(math.ceil(skilled * 5), two + 1), two, three


def write_level(name, theme, par, track, skilled):
    level = Level(name, theme, track)
    stars = star_times(skilled.get(name, par))
    path = os.path.join(ROOT, "assets", "levels", name + ".template.json")
    with open(path, "w") as f:
        json.dump(level.to_json(stars), f, indent=1)
        f.write("\n")


def set_hand_written_stars(skilled):
    """The first levels are written by hand; only their star times come from here."""
    generated = {entry[0] for entry in NORMAL + CHALLENGE}
    for name, time in skilled.items():
        if name in generated:
            continue
        path = os.path.join(ROOT, "assets", "levels", name + ".template.json")
        with open(path) as f:
            template = json.load(f)
        level = next(c for c in template["components"] if c["type"] == "Level")
        level["_timeGet1Star"], level["_timeGet2Star"], level["_timeGet3Star"] = star_times(time)
        with open(path, "w") as f:
            json.dump(template, f, indent=1)
            f.write("\n")


def update_catalogue():
    """Rewrites only the level lists' entries after the first five normal levels and the challenge list."""
    path = os.path.join(ROOT, "assets", "catalogues", "GameFactory.asset.json")
    with open(path) as f:
        text = f.read()
    normal = re.search(r'"_levelPrefabs": \[([^\]]*)\]', text)
    kept = [n for n in json.loads("[" + normal.group(1) + "]") if n not in {l[0] for l in NORMAL}]
    names = kept + [l[0] for l in NORMAL]
    text = text[:normal.start()] + '"_levelPrefabs": ' + json.dumps(names) + text[normal.end():]
    text = re.sub(r'"_levelChallengePrefabs": \[[^\]]*\]',
                  '"_levelChallengePrefabs": ' + json.dumps([l[0] for l in CHALLENGE]), text)
    with open(path, "w") as f:
        f.write(text)


def write_all():
    skilled = skilled_times()
    for entry in NORMAL + CHALLENGE:
        write_level(*entry, skilled)
    set_hand_written_stars(skilled)
    update_catalogue()


if __name__ == "__main__":
    write_all()
