#!/usr/bin/env python3
"""The GUI list's generator: the real list makes the whole command table, and
a statement row that breaks the table stops it with a message naming the row.

    gui_calls_test.py SOURCE_FOLDER
"""

import os
import re
import subprocess
import sys
import tempfile


def run(source, list_text, folder):
    listed = os.path.join(folder, "gui_calls.list")
    with open(listed, "w", encoding="utf-8") as handle:
        handle.write(list_text)
    return subprocess.run(
        [sys.executable, os.path.join(source, "seam", "gen_gui_calls.py"), listed,
         os.path.join(source, "interpreter", "commands.def"),
         os.path.join(source, "interpreter", "function_codes.h"), os.path.join(folder, "out")],
        capture_output=True, text=True)


def main():
    source = sys.argv[1]
    with open(os.path.join(source, "seam", "gui_calls.list"), encoding="utf-8") as handle:
        real = handle.read()
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        result = run(source, real, folder)
        if result.returncode != 0:
            failures.append(f"the real list fails: {result.stderr}")
        else:
            with open(os.path.join(folder, "out", "command_rows.def"), encoding="utf-8") as handle:
                text = handle.read()
            numbers = [int(n) for n in re.findall(r"^CMD\((\d+),", text, re.M)]
            if numbers != list(range(len(numbers))):
                failures.append("command_rows.def is not numbered from 0 without a gap")
            for row in ('CMD(138, OPENWIN,              "OPENWIN",              openwin)',
                        'CMD(140, LAYOUT,               "???",                  setlayout)',
                        'CMD(157, TEXT,                 "TEXT",                 createtext)',
                        'CMD(156, LOCALIZE,             "???",                  localize)'):
                if row not in text:
                    failures.append(f"command_rows.def lacks {row}")
        # Each change of the cTAB row (type 167, executor tab) and what the
        # generator must say about it.
        cases = [
            ("166:tab", "type 166 is also"),           # taken twice
            ("216:tab", "no row gives command type 167"),  # a gap left
            ("167:none", "needs an executor of its own"),
            ("tab", "number:executor"),
            ("167:view", "x_view also runs cVIEW"),
            ("12:tab", "type 12 is also cSKIPPER"),    # a hand-written row's number
        ]
        for command, message in cases:
            broken, count = re.subn(r"^(cTAB\s+)167:tab\b", lambda m: m.group(1) + command, real, flags=re.M)
            if count != 1:
                failures.append("the list has no cTAB row of type 167")
                break
            result = run(source, broken, folder)
            if result.returncode == 0 or message not in result.stderr or "gui_calls.list:" not in result.stderr:
                failures.append(f"cTAB as {command}: expected a failure with '{message}', got "
                                f"{result.returncode}: {result.stderr.strip()}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
