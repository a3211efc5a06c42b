#!/usr/bin/env python3
"""Rides every catalogue level with fixed patterns of presses and fails when one finishes a level
that should ask for the rider's control (every level after the first three).

  python3 tools/levels/naive_check.py [--game build/test/flipride] [--jobs 4] [NAME ...]

A pattern is a replay written on the spot (no hash: only its outcome is read): the throttle held
from the first step to the last, the throttle with a lean held either way, and the throttle with
leans that come and go on a fixed beat. A level such a pattern finishes rewards nothing but
patience; make it ask for something (a climb that needs a forward lean, a drop that needs a lean
to land, speed that must be lost) and run this again.
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TAUGHT = 3  # the first three levels teach throttle, lean and the flip: holding on is allowed there
STEPS = 50 * 150  # 150 s of physics steps: longer than any level takes

THROTTLE, BRAKE, LEFT, RIGHT = 1, 2, 4, 8


def held(bits):
    return [(bits, STEPS)]


def beat(on, off, period):
    """`on` and `off` by turns, each for half of `period` steps."""
    runs, steps = [], 0
    while steps < STEPS:
        runs.append((off if runs and runs[-1][0] == on else on, period // 2))
        steps += period // 2
    return runs


PATTERNS = {
    "throttle": held(THROTTLE),
    "throttle + lean back": held(THROTTLE | LEFT),
    "throttle + lean forward": held(THROTTLE | RIGHT),
}
for period in (20, 50, 100):
    PATTERNS["throttle, leaning back and forward every %.1f s" % (period / 50)] = beat(
        THROTTLE | LEFT, THROTTLE | RIGHT, period)
    PATTERNS["throttle, leaning forward and back every %.1f s" % (period / 50)] = beat(
        THROTTLE | RIGHT, THROTTLE | LEFT, period)
for period in (25, 50, 100):
    PATTERNS["throttle, a forward lean every %.1f s" % (period / 50)] = beat(THROTTLE | RIGHT, THROTTLE, period)
    PATTERNS["throttle, a back lean every %.1f s" % (period / 50)] = beat(THROTTLE | LEFT, THROTTLE, period)


def replay_text(index, challenge, runs):
    total = sum(n for _, n in runs)
    controls = " ".join("%xx%d" % (bits, n) for bits, n in runs)
    return ("flipride-replay 1\nlevel %d\nchallenge %d\ncheckpoint 0\nseed 1\nsteps %d\noutcome timeout\n"
            "hash 0000000000000000\ncontrols %s\n" % (index, challenge, total, controls))


def catalogue_levels():
    with open(os.path.join(ROOT, "assets", "catalogues", "GameFactory.asset.json")) as f:
        catalogue = json.load(f)
    for key, challenge in (("_levelPrefabs", 0), ("_levelChallengePrefabs", 1)):
        for i, name in enumerate(catalogue.get(key, [])):
            yield i, challenge, name


def ride(game, folder, index, challenge, name, pattern):
    path = os.path.join(folder, "%s-%s.replay" % (name, pattern.replace(" ", "_").replace(",", "")))
    with open(path, "w") as f:
        f.write(replay_text(index, challenge, PATTERNS[pattern]))
    out = subprocess.run([game, "--headless", "--replay", path, "--result-json", "--assets",
                          os.path.join(ROOT, "assets")], capture_output=True, text=True)
    for line in out.stdout.splitlines():
        if line.startswith("{"):
            return json.loads(line)
    raise RuntimeError("%s (%s): no result from the game (exit %d): %s" % (
        name, pattern, out.returncode, out.stderr.strip()[-400:]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "test", "flipride"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--all", action="store_true", help="ride the first three levels too, and report them")
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()

    levels = [(i, c, n) for i, c, n in catalogue_levels()
              if (not args.names or n in args.names) and (args.all or c == 1 or i >= TAUGHT)]
    finished = []
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = {pool.submit(ride, args.game, folder, i, c, n, p): (n, p) for i, c, n in levels for p in PATTERNS}
        for job in concurrent.futures.as_completed(jobs):
            name, pattern = jobs[job]
            result = job.result()
            if result["outcome"] == "finish":
                finished.append((name, pattern, result["time"]))
    for name, pattern, time in sorted(finished):
        print("%s: finished by \"%s\" in %.2f s" % (name, pattern, time))
    print("%d levels, %d patterns: %d rides finished" % (len(levels), len(PATTERNS), len(finished)))
    return 1 if finished else 0


if __name__ == "__main__":
    sys.exit(main())
