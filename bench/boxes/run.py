#!/usr/bin/env python3
"""Measures how fast boxes take and sort 100,000 rows.

    bench/boxes/run.py [QEL] [--count N] [--runs R]

QEL is the qel binary (default: build/qel of this repository). boxes.qel
fills one box with COUNT rows (default 100,000) and sorts them: a column box
sorted by a click on its label (the test agent plays the click), a tree box
sorted by TREEBOX SORT and a list box sorted by LISTBOX SORT. Each ends with a
call that the GUI answers only after it has done everything before it. The
same program with a count of 0 gives the cost of starting, opening the window
and ending; the difference is the time for adding and sorting. Each run is
repeated R times (default 5) and the fastest counts.
"""

import argparse
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
from offscreen import timed_run  # noqa: E402
PROGRAM = os.path.join(HERE, "boxes.qel")
AGENT = "wait-view ready\nclick-header cb Name\n"


def run_once(qel, kind, count, agent):
    return timed_run([qel, PROGRAM, kind, str(count)],
                     lambda out: out.strip().splitlines()[-1:] == [str(count)],
                     {"QEL_TEST_AGENT": agent} if kind == "column" else None)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("qel", nargs="?", default=os.path.join(REPO, "build", "qel"))
    parser.add_argument("--count", type=int, default=100000)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    if not os.access(args.qel, os.X_OK):
        sys.exit(f"no qel binary at {args.qel}")

    with tempfile.TemporaryDirectory() as folder:
        agent = os.path.join(folder, "agent.txt")
        with open(agent, "w") as script:
            script.write(AGENT)
        for kind in ("column", "tree", "list"):
            empty = min(run_once(args.qel, kind, 0, agent) for _ in range(args.runs))
            full = min(run_once(args.qel, kind, args.count, agent) for _ in range(args.runs))
            work = max(full - empty, 0.0)
            print(f"{kind} box: {args.count} rows added and sorted in {work:.3f} s "
                  f"({work / max(args.count, 1) * 1e6:.2f} us per row; "
                  f"start and end alone {empty:.3f} s)")


if __name__ == "__main__":
    main()
