#!/usr/bin/env python3
"""Records each level's skilled ride and sets its star times from it.

  python3 tools/levels/record_skilled.py [--search build/test/tools/search/flipride_search] [--jobs 4]
                                         [--segments 50] [--rollouts 1] [--tempers 24] [--minutes M]
                                         [--fresh] [NAME ...]

Each level's ride comes from the search over presses (tools/search): it starts from the level's
shipped replay, when that still finishes, and from the best of the autopilot's tempers, then
walks along the ride trying other presses a segment at a time and keeps every ride that finishes
faster by scored time (each flip takes half a second off). Several levels are searched at once,
one process each. The search keeps its state under build/test/search-state/, so a rerun (after
a stop, or past --minutes) resumes where it was; --fresh starts the named levels again.

The ride found becomes assets/replays/<name>.replay, its time and flips go into
tools/levels/skilled_times.json, and the star times of every level are written from those times
(levels.py). A level the search cannot finish keeps the replay it had and is named at the end;
the script then fails.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(__file__))
import levels  # noqa: E402
import naive_check  # noqa: E402

ROOT = levels.ROOT
TIMES = os.path.join(os.path.dirname(__file__), "skilled_times.json")
STATE = os.path.join(ROOT, "build", "test", "search-state")


def search(args, index, challenge, name):
    state = os.path.join(STATE, name)
    if args.fresh:
        for path in (state, state + ".replay"):
            if os.path.exists(path):
                os.remove(path)
    found = state + ".found.replay"
    flags = [args.search, "--level", str(index), "--out", found, "--state", state,
             "--start", os.path.join(ROOT, "assets", "replays", name + ".replay"),
             "--assets", os.path.join(ROOT, "assets"), "--segments", args.segments,
             "--rollouts", str(args.rollouts), "--tempers", str(args.tempers)]
    if args.minutes:
        flags += ["--minutes", str(args.minutes)]
    if challenge:
        flags.append("--challenge")
    with open(state + ".log", "w") as log:
        out = subprocess.run(flags, stdout=subprocess.PIPE, stderr=log, text=True)
    for line in out.stdout.splitlines():
        if line.startswith("{") and out.returncode == 0:
            return json.loads(line), found
    return None, found


def load_times():
    if os.path.exists(TIMES):
        with open(TIMES) as f:
            return json.load(f)
    return {}


def save_times(times):
    with open(TIMES, "w") as f:
        json.dump(times, f, indent=1, sort_keys=True)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--search", default=os.path.join(ROOT, "build", "test", "tools", "search", "flipride_search"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--segments", default="50", help="steps a tried press is held, a pass each: 40 or 40,15")
    parser.add_argument("--rollouts", type=int, default=1)
    parser.add_argument("--tempers", type=int, default=24)
    parser.add_argument("--minutes", type=float, help="search each level this long at most; a rerun carries on")
    parser.add_argument("--fresh", action="store_true", help="forget the kept search state of these levels")
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()

    os.makedirs(STATE, exist_ok=True)
    todo = [(i, c, n) for i, c, n in naive_check.catalogue_levels() if not args.names or n in args.names]
    # The longest first, so the last to finish is a short one.
    before = load_times()
    todo.sort(key=lambda level: -before.get(level[2], {}).get("time", 0))
    times, lock, failed = load_times(), threading.Lock(), []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = {pool.submit(search, args, i, c, n): n for i, c, n in todo}
        for job in concurrent.futures.as_completed(jobs):
            name = jobs[job]
            result, found = job.result()
            if result is None or result["outcome"] != "finish":
                failed.append(name)
                continue
            with lock:
                shutil.copyfile(found, os.path.join(ROOT, "assets", "replays", name + ".replay"))
                was = before.get(name, {}).get("time")
                times[name] = {"time": result["time"], "flips": result["flips"]}
                save_times(times)
            print("%s: %.2f s, %d flips%s" % (name, result["time"], result["flips"],
                                              "" if was is None else " (was %.2f s)" % was), flush=True)
    levels.write_all()
    for name in sorted(failed):
        print("%s: the search finds no ride that finishes it (see %s.log); its replay is left as it was" % (
            name, os.path.join(STATE, name)), file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
