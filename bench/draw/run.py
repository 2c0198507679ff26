#!/usr/bin/env python3
"""Measures how fast a program draws: 100,000 lines and 100,000 dots into one view.

    bench/draw/run.py [QEL] [--count N] [--runs R]

QEL is the qel binary (default: build/qel of this repository). draw.qel draws
COUNT lines and COUNT dots (default 100,000 each) and then asks the window for
its width, which is answered only after the GUI has recorded every drawing
call before it. The same program with a count of 0 gives the cost of starting,
opening the window and ending; the difference, over the 2 x COUNT calls, is
the drawing rate. Each run is repeated R times (default 5) and the fastest
counts, since other work on the machine only ever makes a run slower.

The drawing calls are queued for the GUI thread without waiting for it, so the
rate is bounded by what the GUI thread records per second, not by a round trip
per call.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
from offscreen import timed_run  # noqa: E402
PROGRAM = os.path.join(HERE, "draw.qel")


def run_once(qel, count):
    return timed_run([qel, PROGRAM, str(count)], lambda out: out == f"399\n{count}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("qel", nargs="?", default=os.path.join(REPO, "build", "qel"))
    parser.add_argument("--count", type=int, default=100000)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    if not os.access(args.qel, os.X_OK):
        sys.exit(f"no qel binary at {args.qel}")

    empty = min(run_once(args.qel, 0) for _ in range(args.runs))
    full = min(run_once(args.qel, args.count) for _ in range(args.runs))
    calls = 2 * args.count
    drawing = max(full - empty, 1e-9)
    print(f"start and end without drawing: {empty:.3f} s")
    print(f"{args.count} lines and {args.count} dots: {full:.3f} s")
    print(f"drawing rate: {calls / drawing:,.0f} calls per second "
          f"({drawing / calls * 1e6:.2f} us per call)")


if __name__ == "__main__":
    main()
