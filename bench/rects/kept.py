#!/usr/bin/env python3
"""Measures the memory a drawing keeps: the peak memory of rects.qel, whose
view keeps every rectangle it is given, at 300,000 and 3,000,000 rectangles,
beside brandy drawing the same (brandy paints its screen and keeps nothing).

    bench/rects/kept.py [QEL] [--runs R]

QEL is the qel binary (default: build/qel of this repository). Each program
runs R times (default 3); the smallest peak counts. The peak of the same
program with no rectangles is the cost of the interpreter and the GUI alone;
what lies above it, over the count, is the memory each rectangle takes.
"""

import argparse
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
COUNTS = (300000, 3000000)
ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_VIDEODRIVER="dummy", LC_ALL="C")
ENV.pop("DISPLAY", None)
ENV.pop("WAYLAND_DISPLAY", None)


def peak_kib(argv, count):
    """The peak resident memory of one run, in KiB; its result must be the count."""
    process = subprocess.Popen(argv + [str(count)], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               stdin=subprocess.DEVNULL, env=ENV)
    output = process.stdout.read().decode("utf-8", "replace")
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = status
    lines = [line.strip() for line in output.splitlines() if line.strip()]
    if status != 0 or lines[-1:] != [str(count)]:
        sys.exit(f"{' '.join(argv)} {count} failed (status {status}): {output}")
    return usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("qel", nargs="?", default=os.path.join(REPO, "build", "qel"))
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    if not os.access(args.qel, os.X_OK):
        sys.exit(f"no qel binary at {args.qel}")
    programs = [("qel", [args.qel, os.path.join(HERE, "rects.qel")])]
    brandy = shutil.which("brandy")
    if brandy:
        programs.append(("brandy", [brandy, "-quit", os.path.join(HERE, "rects.bbc")]))

    for name, argv in programs:
        empty = min(peak_kib(argv, 0) for _ in range(args.runs))
        print(f"{name}: no rectangles: {empty / 1024:.1f} MiB")
        for count in COUNTS:
            peak = min(peak_kib(argv, count) for _ in range(args.runs))
            per = max(peak - empty, 0) * 1024 / count
            print(f"{name}: {count:,} rectangles kept: {peak / 1024:.1f} MiB "
                  f"({per:.0f} bytes each above the empty run)")


if __name__ == "__main__":
    main()
