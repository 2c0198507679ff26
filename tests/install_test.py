#!/usr/bin/env python3
"""Installs the build into a temporary prefix and runs what it installed.

    python3 tests/install_test.py --build BUILD_FOLDER

Checks the layout that `cmake --install` makes (the interpreters in bin/, the
library folder, Skarvo under lib/ with its files and a link in bin/, its
desktop entry and icons), that no installed executable carries debug
information (neither its own nor in the GUI module it carries), and runs the
installed qel, qel-zeta and skarvo from there: skarvo through its link in
bin/, started from another folder, must find its pictures beside its real
executable. Prints one line per check and ends with the counts.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

SKARVO_FILES = ["scan.PNG", "scan2.PNG", "update.PNG", "update2.PNG", "about.PNG",
                "about2.PNG", "bg.PNG", "Logo.PNG", "ZAD.PNG", "scan.sh"]


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name, ok, detail=""):
        if ok:
            self.passed += 1
            print("PASS " + name)
        else:
            self.failed += 1
            print("FAIL " + name + (": " + detail if detail else ""))


def environment(home):
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QEL_TEST_AGENT", "FONTCONFIG_FILE"):
        env.pop(name, None)
    env.update({"QT_QPA_PLATFORM": "offscreen", "HOME": home, "LC_ALL": "C.UTF-8",
                "TERM": "dumb", "XDG_RUNTIME_DIR": home})
    return env


def run(command, env, cwd, stdin=b""):
    proc = subprocess.run(command, env=env, cwd=cwd, input=stdin, capture_output=True,
                          timeout=60)
    return proc.returncode, proc.stdout.decode(errors="replace"), proc.stderr.decode(errors="replace")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    checks = Checks()
    work = tempfile.mkdtemp(prefix="qel-install-")
    try:
        prefix = os.path.join(work, "prefix")
        home = os.path.join(work, "home")
        elsewhere = os.path.join(work, "elsewhere")
        os.makedirs(home)
        os.makedirs(elsewhere)
        env = environment(home)

        proc = subprocess.run(["cmake", "--install", args.build, "--prefix", prefix],
                              capture_output=True, timeout=120)
        checks.check("cmake --install", proc.returncode == 0,
                     proc.stderr.decode(errors="replace"))
        if proc.returncode != 0:
            return 1

        def path(*parts):
            return os.path.join(prefix, *parts)

        # The layout.
        for name in ("qel", "qel-zeta"):
            checks.check("bin/" + name, os.access(path("bin", name), os.X_OK))
        checks.check("lib/qel is a folder", os.path.isdir(path("lib", "qel")))
        checks.check("lib/skarvo/skarvo", os.access(path("lib", "skarvo", "skarvo"), os.X_OK))
        missing = [f for f in SKARVO_FILES if not os.path.isfile(path("lib", "skarvo", "files", f))]
        checks.check("lib/skarvo/files/ holds Skarvo's files", not missing, "missing " + ", ".join(missing))
        checks.check("lib/skarvo/files/scan.sh is executable",
                     os.access(path("lib", "skarvo", "files", "scan.sh"), os.X_OK))
        link = path("bin", "skarvo")
        checks.check("bin/skarvo links to lib/skarvo/skarvo",
                     os.path.islink(link) and os.readlink(link) == "../lib/skarvo/skarvo"
                     and os.path.realpath(link) == os.path.realpath(path("lib", "skarvo", "skarvo")),
                     os.readlink(link) if os.path.islink(link) else "no link")
        desktop = path("share", "applications", "skarvo.desktop")
        entry = open(desktop).read().splitlines() if os.path.isfile(desktop) else []
        checks.check("skarvo.desktop starts the installed skarvo",
                     "Exec=" + path("bin", "skarvo") in entry and "Type=Application" in entry, repr(entry))
        checks.check("skarvo.desktop names its icon", "Icon=skarvo" in entry, repr(entry))
        for size in ("48x48", "128x128"):
            icon = path("share", "icons", "hicolor", size, "apps", "skarvo.png")
            ok = os.path.isfile(icon) and open(icon, "rb").read(8) == b"\x89PNG\r\n\x1a\n"
            checks.check("icon " + size, ok)

        # No debug information anywhere in the executables: the names of
        # debug sections would show in their own section names or in those of
        # the GUI module they carry.
        for name in ("bin/qel", "bin/qel-zeta", "lib/skarvo/skarvo"):
            data = open(path(*name.split("/")), "rb").read()
            checks.check(name + " is stripped", b".debug_" not in data and b".symtab" not in data)

        # The installed interpreters run, the GUI module they carry included.
        program = os.path.join(work, "prog.qel")
        with open(program, "w") as f:
            f.write('print "hello from " + peek$("os")\n'
                    'window open 10,10 to 109,59, "w", "Installed"\n'
                    'print window get "w", "width"\n'
                    'window close "w"\n')
        for name, os_name in (("qel", "BeOS"), ("qel-zeta", "Zeta")):
            status, out, err = run([path("bin", name), program], env, elsewhere)
            checks.check("bin/%s runs a program with a window" % name,
                         status == 0 and out == "hello from %s\n99\n" % os_name,
                         "status %d, output %r, errors %r" % (status, out, err))

        # Skarvo, started by its name from another folder, finds its pictures
        # beside its real executable.
        agent = os.path.join(work, "agent")
        with open(agent, "w") as f:
            f.write("wait-view info\n"
                    "dump-picture MainView\n"
                    "pixel MainView 360 250\n"
                    "close MainView\n")
        skarvo_env = dict(env, PATH=path("bin") + os.pathsep + env.get("PATH", ""),
                          QEL_TEST_AGENT=agent)
        status, out, err = run(["skarvo"], skarvo_env, elsewhere)
        expected = ("picture MainView: 4 operations\n"
                    "  bitmap 0,35 size 361x216\n"
                    "  bitmap 30,120 size 300x100\n"
                    "  text 130,70 \"Welcome to Skarvo!\"\n"
                    "  text 90,90 \"Just click one of the buttons at the top!\"\n"
                    "pixel MainView 360 250 232,240,250\n")
        checks.check("bin/skarvo shows its pictures",
                     status == 0 and out == "MainView:_QuitRequested|\n" and err == expected,
                     "status %d, output %r, errors %r" % (status, out, err))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print("%d passed, %d failed" % (checks.passed, checks.failed))
    return 0 if checks.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
