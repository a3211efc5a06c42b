#!/usr/bin/env python3
"""Measures which climbs the bike takes, and how: each climb is built alone on a test level (a
run-up, the climb, level ground, the finish) and ridden with the throttle held, with the throttle
and a forward lean held, and with the throttle and a forward lean tapped on a beat.

  python3 tools/levels/climb_probe.py [--game build/test/flipride] [--jobs 2]

It prints one row a climb: its shape, its steepest angle, the run-up, and each pattern's outcome
(finish; stall: rolls back and never gets up; crash: over backwards or on its nose). A climb that
asks for a forward lean is one the throttle alone crashes on and a lean pattern finishes. The
levels' own assets are left alone: each climb rides in a scratch copy of the asset folder.
"""

import argparse
import concurrent.futures
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
import naive_check  # noqa: E402
from track import Level, finish, flat, kicker, line, slope  # noqa: E402

ROOT = naive_check.ROOT
PROBE_LEVEL = 4  # the catalogue slot the probe's level stands in for, in the scratch copy
THROTTLE, RIGHT = naive_check.THROTTLE, naive_check.RIGHT
PATTERNS = {
    "throttle": naive_check.held(THROTTLE),
    "throttle + lean forward": naive_check.held(THROTTLE | RIGHT),
    "forward lean tapped every 0.5 s": naive_check.beat(THROTTLE | RIGHT, THROTTLE, 25),
    "forward lean tapped every 1 s": naive_check.beat(THROTTLE | RIGHT, THROTTLE, 50),
}
SHAPES = {"eased": slope, "straight": line, "steepening": kicker}


def steepest(shape, length, rise):
    """The climb's steepest angle in degrees."""
    grade = {"eased": math.pi / 2, "straight": 1.0, "steepening": 2.0}[shape] * rise / length
    return math.degrees(math.atan(grade))


def rise_for(shape, length, angle):
    return round(length * math.tan(math.radians(angle)) / {"eased": math.pi / 2, "straight": 1.0,
                                                           "steepening": 2.0}[shape], 2)


def probe(game, base, case):
    shape, length, angle, run_up = case
    with tempfile.TemporaryDirectory() as folder:
        assets = os.path.join(folder, "assets")
        shutil.copytree(base, assets)
        with open(os.path.join(assets, "catalogues", "GameFactory.asset.json")) as f:
            name = json.load(f)["_levelPrefabs"][PROBE_LEVEL]
        track = [flat(run_up), SHAPES[shape](length, rise_for(shape, length, angle)), flat(24), finish()]
        with open(os.path.join(assets, "levels", name + ".template.json"), "w") as f:
            json.dump(Level(name, "meadow", track).to_json((600, 500, 400)), f)
        outcomes = {}
        for pattern, runs in PATTERNS.items():
            path = os.path.join(folder, "probe.replay")
            with open(path, "w") as f:
                f.write(naive_check.replay_text(PROBE_LEVEL, 0, runs))
            out = subprocess.run([game, "--headless", "--replay", path, "--result-json", "--assets", assets],
                                 capture_output=True, text=True)
            result = next((json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")), {})
            outcomes[pattern] = {"finish": "finish", "crash": "crash", "timeout": "stall"}.get(
                result.get("outcome"), "error")
        return outcomes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "test", "flipride"))
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    cases = [(shape, length, angle, run_up) for run_up in (8, 40) for shape in SHAPES for length in (6, 12, 20)
             for angle in (40, 46, 52, 58, 64)]
    base = os.path.join(ROOT, "assets")
    asks_for_lean = 0
    print("%-10s %6s %5s %6s  %s" % ("shape", "length", "angle", "run-up", " | ".join(PATTERNS)))
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for case, outcomes in zip(cases, pool.map(lambda c: probe(args.game, base, c), cases)):
            shape, length, angle, run_up = case
            leans = [p for p in PATTERNS if p != "throttle" and outcomes[p] == "finish"]
            if outcomes["throttle"] == "crash" and leans:
                asks_for_lean += 1
            print("%-10s %6d %4d° %6d  %s" % (shape, length, angle, run_up,
                                               " | ".join(outcomes[p] for p in PATTERNS)), flush=True)
    print("%d of %d climbs crash under the throttle alone and are taken with a forward lean" % (
        asks_for_lean, len(cases)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
