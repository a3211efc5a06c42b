#!/usr/bin/env python3
"""Records each level's skilled ride and sets its star times from it.

  python3 tools/levels/record_skilled.py [--game build/test/flipride] [--seeds 24] [--jobs 4] [NAME ...]

The autopilot rides the level with each of its tempers (seeds 1 to --seeds: top speed, how hard it
corrects, when it sets off, whether it flips when the air allows); the fastest ride that finishes,
by scored time (each flip takes half a second off), becomes assets/replays/<name>.replay and its
time goes into tools/levels/skilled_times.json. Then the star times of every level are written
from those times (levels.py). A level no temper finishes keeps the replay it had and is named at
the end; the script then fails.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
import levels  # noqa: E402
import naive_check  # noqa: E402

ROOT = levels.ROOT
TIMES = os.path.join(os.path.dirname(__file__), "skilled_times.json")


def ride(game, folder, index, challenge, name, seed):
    path = os.path.join(folder, "%s-%d.replay" % (name, seed))
    flags = [game, "--headless", "--autopilot", "--level", str(index), "--seed", str(seed), "--record", path,
             "--result-json", "--assets", os.path.join(ROOT, "assets")]
    if challenge:
        flags.append("--challenge")
    out = subprocess.run(flags, capture_output=True, text=True)
    for line in out.stdout.splitlines():
        if line.startswith("{"):
            return json.loads(line), path
    return {"outcome": "none"}, path


def load_times():
    if os.path.exists(TIMES):
        with open(TIMES) as f:
            return json.load(f)
    return {}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "test", "flipride"))
    parser.add_argument("--seeds", type=int, default=24)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()

    todo = [(i, c, n) for i, c, n in naive_check.catalogue_levels() if not args.names or n in args.names]
    times = load_times()
    failed = []
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        rides = {(n, s): pool.submit(ride, args.game, folder, i, c, n, s) for i, c, n in todo
                 for s in range(1, args.seeds + 1)}
        for i, c, name in todo:
            finished = [(job.result()[0], s, job.result()[1]) for (n, s), job in rides.items()
                        if n == name and job.result()[0]["outcome"] == "finish"]
            if not finished:
                failed.append(name)
                continue
            best, seed, path = min(finished, key=lambda f: (f[0]["time"], f[1]))
            shutil.copyfile(path, os.path.join(ROOT, "assets", "replays", name + ".replay"))
            times[name] = {"time": best["time"], "flips": best["flips"], "seed": seed}
            print("%s: %.2f s (%d flips, temper %d; %d of %d tempers finish)" % (
                name, best["time"], best["flips"], seed, len(finished), args.seeds))
    with open(TIMES, "w") as f:
        json.dump(times, f, indent=1, sort_keys=True)
        f.write("\n")
    levels.write_all()
    for name in failed:
        print("%s: no temper finishes it; its replay is left as it was" % name, file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
