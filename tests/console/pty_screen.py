#!/usr/bin/python3
"""Runs qel on a pseudo-terminal and prints what its screen shows.

The curses console of qel (everything after CLEAR SCREEN) can only be seen on
a terminal. This driver starts qel on a pseudo-terminal of 80 columns and 24
rows, feeds everything qel writes into a terminal emulator (pyte), types keys
when the screen shows what a step waits for, and prints the screen:

    --- screen
    the rows, trailing blanks removed, empty rows at the bottom left out
    --- colours
    row,column 'c' foreground/background[ reverse] for every cell that is not
    plain (white or default on black or default, not reversed) and not blank
    on the default background
    --- status N

The terminal type is xterm, or the first line of the file `term` in the
current folder. Steps come from the file `keys` there, one per line:

    wait TEXT    wait until the screen shows TEXT (10 seconds at most)
    send TEXT    type TEXT; \\n, \\e, \\t and \\xNN escapes are understood
    key NAME     type a named key: up down left right home end f1 .. f12,
                 del ins pgup pgdn backspace tab enter esc
    screen       print the screen now
    end          wait for the end prompt, print the screen, press RETURN and
                 wait for qel to end (also done after the last step)
    gone         wait for qel to end without an end prompt, print the screen
    signal NAME  send a signal (INT, TERM, ...) to qel's process

Nothing here measures time: every wait is for something to appear on the
screen or for the process to end, bounded only so that a broken case fails
instead of hanging.

Usage: pty_screen.py QEL [WORD ...]   (the words are qel's command line)
"""

import os
import signal
import sys
import time

import pexpect
import pyte

ROWS, COLUMNS = 24, 80
WAIT_LIMIT = 10.0
END_PROMPT = "---Program done, press RETURN---"

# What an xterm sends once curses has switched its keypad to application mode.
KEYS = {
    "up": "\x1bOA", "down": "\x1bOB", "right": "\x1bOC", "left": "\x1bOD",
    "home": "\x1bOH", "end": "\x1bOF",
    "f1": "\x1bOP", "f2": "\x1bOQ", "f3": "\x1bOR", "f4": "\x1bOS",
    "f5": "\x1b[15~", "f6": "\x1b[17~", "f7": "\x1b[18~", "f8": "\x1b[19~",
    "f9": "\x1b[20~", "f10": "\x1b[21~", "f11": "\x1b[23~", "f12": "\x1b[24~",
    "del": "\x1b[3~", "ins": "\x1b[2~", "pgup": "\x1b[5~", "pgdn": "\x1b[6~",
    "backspace": "\x7f", "tab": "\t", "enter": "\r", "esc": "\x1b",
}

PLAIN_FG = ("default", "white")
PLAIN_BG = ("default", "black")


class Failure(Exception):
    pass


class Terminal:
    def __init__(self, argv):
        self.screen = pyte.Screen(COLUMNS, ROWS)
        self.stream = pyte.ByteStream(self.screen)
        env = dict(os.environ)
        term = "xterm"
        if os.path.exists("term"):
            with open("term", encoding="utf-8") as f:
                term = f.readline().strip() or term
        env.update({"TERM": term, "LINES": str(ROWS), "COLUMNS": str(COLUMNS)})
        self.child = pexpect.spawn(argv[0], argv[1:], dimensions=(ROWS, COLUMNS),
                                   env=env, echo=False)
        self.ended = False

    def pump(self, timeout):
        """Feeds what qel wrote within timeout seconds; False once it ended."""
        if self.ended:
            return False
        try:
            data = self.child.read_nonblocking(65536, timeout=timeout)
            self.stream.feed(data)
        except pexpect.TIMEOUT:
            pass
        except pexpect.EOF:
            self.ended = True
            return False
        return True

    def text(self):
        return "\n".join(self.screen.display)

    def wait_for(self, text):
        limit = time.monotonic() + WAIT_LIMIT
        while text not in self.text():
            if time.monotonic() > limit or not self.pump(0.1) and text not in self.text():
                raise Failure(f"the screen never showed {text!r}")

    def send(self, data):
        self.child.send(data.encode("utf-8") if isinstance(data, str) else data)

    def finish(self):
        limit = time.monotonic() + WAIT_LIMIT
        while self.pump(0.1):
            if time.monotonic() > limit:
                self.child.kill(signal.SIGKILL)
                raise Failure("qel did not end")
        self.child.close()
        return self.child.exitstatus if self.child.exitstatus is not None else 128 + (self.child.signalstatus or 0)

    def dump(self):
        rows = [line.rstrip() for line in self.screen.display]
        while rows and not rows[-1]:
            rows.pop()
        print("--- screen")
        for row in rows:
            print(row)
        print("--- colours")
        for y in range(ROWS):
            line = self.screen.buffer[y]
            for x in range(COLUMNS):
                cell = line[x]
                plain = cell.fg in PLAIN_FG and cell.bg in PLAIN_BG and not cell.reverse
                if plain or (cell.data == " " and cell.bg in PLAIN_BG and not cell.reverse):
                    continue
                print(f"{y},{x} {cell.data!r} {cell.fg}/{cell.bg}{' reverse' if cell.reverse else ''}")


def unescape(text):
    return text.encode("latin-1", "backslashreplace").decode("unicode_escape")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    steps = []
    if os.path.exists("keys"):
        with open("keys", encoding="utf-8") as f:
            steps = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    term = Terminal(sys.argv[1:])
    ended_by_step = False
    try:
        for step in steps:
            word, _, rest = step.partition(" ")
            if word == "wait":
                term.wait_for(rest)
            elif word == "send":
                term.send(unescape(rest))
            elif word == "key":
                if rest not in KEYS:
                    raise Failure(f"unknown key {rest!r}")
                term.send(KEYS[rest])
            elif word == "screen":
                term.pump(0.2)
                term.dump()
            elif word == "signal":
                term.child.kill(getattr(signal, "SIG" + rest))
            elif word == "gone":
                status = term.finish()
                term.dump()
                print(f"--- status {status}")
                return
            elif word == "end":
                term.wait_for(END_PROMPT)
                term.dump()
                term.send("\r")
                ended_by_step = True
            else:
                raise Failure(f"unknown step {step!r}")
        if not ended_by_step:
            term.wait_for(END_PROMPT)
            term.dump()
            term.send("\r")
        status = term.finish()
    except Failure as failure:
        print(f"--- failed: {failure}")
        term.dump()
        try:
            term.child.kill(signal.SIGKILL)
        except Exception:
            pass
        sys.exit(1)
    print(f"--- status {status}")


if __name__ == "__main__":
    main()
