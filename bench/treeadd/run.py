#!/usr/bin/env python3
"""Measures TREEBOX ADD under parents: n / 10 parents, then n children.

    bench/treeadd/run.py [QEL] [--runs R]

QEL is the qel binary (default: build/qel of this repository). treeadd.qel
adds COUNT / 10 top-level entries and then COUNT children, each under a parent
named by its text; it ends with a call that the GUI answers only after it has
done everything before it. It runs at 10,000 and 100,000 children and against
the same program with none, which gives the cost of starting, opening the
window and ending; each run is repeated R times (default 5) and the fastest
counts. The growth exponent is log10 of the time at 10 n over the time at n,
1.00 when an add costs the same however large the tree.
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
from offscreen import timed_run  # noqa: E402
PROGRAM = os.path.join(HERE, "treeadd.qel")
SIZES = (10000, 100000)


def run_once(qel, count):
    return timed_run([qel, PROGRAM, str(count)], lambda out: out.strip().splitlines()[-1:] == [str(count)])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("qel", nargs="?", default=os.path.join(REPO, "build", "qel"))
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    if not os.access(args.qel, os.X_OK):
        sys.exit(f"no qel binary at {args.qel}")

    empty = min(run_once(args.qel, 0) for _ in range(args.runs))
    work = {}
    for count in SIZES:
        full = min(run_once(args.qel, count) for _ in range(args.runs))
        work[count] = max(full - empty, 1e-9)
        print(f"{count} children under {count // 10} parents: {work[count]:.3f} s "
              f"({work[count] / count * 1e6:.2f} us per add)")
    small, large = SIZES
    print(f"start and end alone: {empty:.3f} s; growth exponent "
          f"{math.log10(work[large] / work[small]):.2f}")


if __name__ == "__main__":
    main()
