"""One timed run of a GUI benchmark program, for the benchmarks that time
what the GUI does (draw/, boxes/, editor/).

The program runs on Qt's offscreen platform, whatever display the session
has, in the "C" locale; its wall time is measured from outside. A run whose
status is not 0 or whose standard output fails `check` ends the benchmark
with what the program printed.
"""

import os
import subprocess
import sys
import time


def timed_run(argv, check, extra_env=None):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.update(extra_env or {})
    start = time.perf_counter()
    done = subprocess.run(argv, capture_output=True, text=True, env=env,
                          stdin=subprocess.DEVNULL, timeout=600)
    elapsed = time.perf_counter() - start
    if done.returncode != 0 or not check(done.stdout):
        name = " ".join([os.path.basename(argv[1 if len(argv) > 1 else 0])] + argv[2:])
        sys.exit(f"{name} failed (status {done.returncode}):\n{done.stdout}{done.stderr}")
    return elapsed
