#!/usr/bin/env python3
"""Measures how long Tessaline takes to show a Person file whose data is text.

    bench/textperson/run.py [TESSALINE] [--sizes 1,10] [--runs R]

TESSALINE is the bound program (default: build/tessaline of this
repository). For each size (megabytes of text in lines of 70 bytes; default
1 and 10) a Person file is made in a temporary home, and the test agent drops
it on the main window, waits for the Person's name in the list, picks the
Surgeon view, which shows the text as the comment, and quits. The same run
with an empty Person file gives the cost of starting, opening the window and
ending; the difference is the time for reading and showing the text. Each
run is repeated R times (default 3) and the fastest counts. The growth
exponent is log10 of the time at the larger size over the time at the
smaller, per tenfold size: 1.00 when the time grows as the size does.
"""

import argparse
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
from offscreen import timed_run  # noqa: E402

AGENT = """timeout 600
wait-view detailbox
drop Mainview 200 150 {path}
expect detailbox "\\"Name: Text Person\\""
click RB_surgeon
expect detailbox "\\"Person details according to SURGEON\\""
expect detailbox "\\"Name: Text Person\\""
click quit_
"""


def make_person(tools, path, megabytes):
    line = b"x" * 69 + b"\n"
    with open(path, "wb") as data:
        data.write(line * (int(megabytes * 1000000) // len(line)))
    subprocess.run([os.path.join(tools, "settype"), "-t", "application/x-person", "--", path], check=True)
    subprocess.run([os.path.join(tools, "addattr"), "-t", "string", "--", "META:name", "Text Person", path],
                   check=True)


def run_once(tessaline, folder, megabytes):
    path = os.path.join(folder, "people", "Text Person")
    make_person(os.path.dirname(tessaline), path, megabytes)
    agent = os.path.join(folder, "agent.txt")
    with open(agent, "w") as script:
        script.write(AGENT.format(path='"' + path + '"'))
    return timed_run([tessaline], lambda out: True, {"QEL_TEST_AGENT": agent, "HOME": folder})


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tessaline", nargs="?", default=os.path.join(REPO, "build", "tessaline"))
    parser.add_argument("--sizes", default="1,10")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    if not os.access(args.tessaline, os.X_OK):
        sys.exit(f"no tessaline at {args.tessaline}")
    sizes = [float(size) for size in args.sizes.split(",")]

    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, "people"))
        empty = min(run_once(args.tessaline, folder, 0) for _ in range(args.runs))
        print(f"start, empty Person and end: {empty:.2f} s")
        times = []
        for size in sizes:
            full = min(run_once(args.tessaline, folder, size) for _ in range(args.runs))
            work = max(full - empty, 1e-3)
            times.append(work)
            print(f"{size:g} MB of text read and shown in {work:.2f} s")
        for (small, t_small), (large, t_large) in zip(zip(sizes, times), zip(sizes[1:], times[1:])):
            exponent = math.log10(t_large / t_small) / math.log10(large / small)
            print(f"growth from {small:g} MB to {large:g} MB: {exponent:.2f}")


if __name__ == "__main__":
    main()
