#!/usr/bin/env python3
"""Measures how fast the text editor colours a program added to it at once.

    bench/editor/run.py [QEL] [--lines N] [--runs R]

QEL is the qel binary (default: build/qel of this repository). editor.qel
builds a BASIC program of LINES lines (default 10,000), adds it to a text
editor with one TEXTEDIT ADD and waits until the editor has coloured every
line and the colours have reached the layout. Given "build" as well, the same
program builds the same text but adds nothing: that gives the cost of
starting, building the text in BASIC, opening the window and ending; the
difference is the time of the ADD with its colouring. Each run is repeated R times (default
5) and the fastest counts, since other work on the machine only ever makes a
run slower.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
from offscreen import timed_run  # noqa: E402
PROGRAM = os.path.join(HERE, "editor.qel")


def expected_length(lines):
    with open(PROGRAM, encoding="utf-8") as handle:
        source = handle.read()
    texts = []
    for number in range(1, 9):
        marker = f'line$({number}) = "'
        start = source.index(marker) + len(marker)
        end = source.index("\n", start) - 1
        texts.append(source[start:end].replace('\\"', '"'))
    return sum(len(texts[i % 8]) + 1 for i in range(1, lines + 1))


def run_once(qel, lines, adding=True):
    argv = [qel, PROGRAM, str(lines)] + ([] if adding else ["build"])
    return timed_run(argv, lambda out: out == f"{expected_length(lines)}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("qel", nargs="?", default=os.path.join(REPO, "build", "qel"))
    parser.add_argument("--lines", type=int, default=10000)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    if not os.access(args.qel, os.X_OK):
        sys.exit(f"no qel binary at {args.qel}")

    empty = min(run_once(args.qel, args.lines, adding=False) for _ in range(args.runs))
    full = min(run_once(args.qel, args.lines) for _ in range(args.runs))
    print(f"{args.lines} lines built but not added: {empty:.3f} s")
    print(f"{args.lines} lines added and coloured: {full:.3f} s")
    print(f"ADD with its colouring: {max(full - empty, 0):.3f} s")


if __name__ == "__main__":
    main()
