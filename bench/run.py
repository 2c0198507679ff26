#!/usr/bin/env python3
"""Runs the benchmark programs under qel and the peer interpreters, side by side.

    bench/run.py [QEL] [--only loop,fib] [--peers brandy,python3] [--budget S]
                 [--min-runs N] [--max-runs N] [--no-readme]

QEL is the qel binary (default: build/qel of this repository).

Each benchmark is a folder bench/<name>/ holding the same program for every
interpreter: <name>.qel, <name>.bbc (brandy), <name>.bas (bwbasic), <name>.py
(python3) and <name>.lua (lua5.4). The script

1. runs every program once and compares what it prints: the result is the last
   non-empty line of standard output, without surrounding blanks (bwbasic
   prints a banner first and the BASICs put blanks around numbers). A
   benchmark whose results differ between interpreters, or whose program fails,
   is not timed;
2. times each program with hyperfine, one hyperfine run per program, so that a
   slow interpreter gets fewer runs than a fast one: as many runs as fit into
   the budget (--budget seconds, judged by the first run), but at least
   --min-runs and at most --max-runs;
3. writes the medians and qel's ratio to each peer (qel's median divided by the
   peer's: below 1 qel is faster) into bench/README.md between the result
   markers, with the date, the machine's core count and the versions used.

Interpreters that are not installed are left out (scripts/setup.sh --bench
installs them). The exit status is 1 when a benchmark could not be timed.
"""

import argparse
import concurrent.futures
import datetime
import json
import math
import os
import platform
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

BENCH_DIR = os.path.dirname(os.path.abspath(__file__))
REPO_DIR = os.path.dirname(BENCH_DIR)
README = os.path.join(BENCH_DIR, "README.md")
TEST_CASES = os.path.join(REPO_DIR, "tests", "cases", "bench")

BENCHMARKS = ["loop", "fib", "sieve", "strings", "matrix", "startup",
              "append", "walk", "instr", "printfile", "lineinput", "inputnum", "grow",
              "builtins", "poll",
              "guistart", "rects", "circles", "treeadd",
              "appendelem", "appendsub", "isort", "ack", "deep", "reverse", "format", "hash"]

# Workloads measured at two sizes, n and 10 n, given to every program as its
# argument: besides the two times the table shows each interpreter's growth
# exponent, log10 of the cost at 10 n over the cost at n (1.0: the cost grows
# as the work does, 2.0: as its square).  The others run at their one size.
SIZES = {
    "append": 100000,
    "walk": 100000,
    "instr": 100000,
    "printfile": 20000,
    "lineinput": 20000,
    "inputnum": 20000,
    "grow": 10000,
    "builtins": 500000,
    "poll": 10000,
    "rects": 100000,
    "circles": 100000,
    "treeadd": 10000,
    "appendelem": 100000,
    "appendsub": 40000,
    "isort": 1000,
    "ack": 10,
    "deep": 10000,
    "reverse": 100000,
    "format": 100000,
    "hash": 200000,
}

BEGIN_MARK = "<!-- results: written by bench/run.py -->"
END_MARK = "<!-- end of results -->"

# Every interpreter runs without a display and with the C number format.
BASE_ENV = {
    "QT_QPA_PLATFORM": "offscreen",
    "SDL_VIDEODRIVER": "dummy",  # brandy's SDL build, headless
    "LC_ALL": "C",
}


class Interpreter:
    def __init__(self, name, suffix, argv, version_argv=None):
        self.name = name
        self.suffix = suffix
        self.argv = argv  # the program's path is appended
        self.version_argv = version_argv

    def command(self, program, size=None):
        return self.argv + [program] + ([str(size)] if size else [])

    def version(self):
        if not self.version_argv:
            return ""
        try:
            out = subprocess.run(self.version_argv, capture_output=True, text=True,
                                 timeout=20, env=run_env(), stdin=subprocess.DEVNULL)
        except (OSError, subprocess.TimeoutExpired):
            return ""
        for line in (out.stdout + out.stderr).splitlines():
            line = line.strip()
            if line and not line.startswith("heap.c:"):
                return line
        return ""


def run_env():
    env = dict(os.environ)
    env.update(BASE_ENV)
    return env


def find_peers():
    """The peer interpreters found on this machine, in table order."""
    peers = []
    brandy = shutil.which("brandy")
    if brandy:
        peers.append(Interpreter("brandy", ".bbc", [brandy, "-quit"], [brandy, "-version"]))
    bwbasic = shutil.which("bwbasic")
    if bwbasic:
        peers.append(Interpreter("bwbasic", ".bas", [bwbasic]))
    # Debian's own python3: a version manager's shim in front of it would
    # add its own start-up to every run.
    python = "/usr/bin/python3" if os.access("/usr/bin/python3", os.X_OK) else shutil.which("python3")
    if python:
        peers.append(Interpreter("python3", ".py", [python], [python, "--version"]))
    lua = shutil.which("lua5.4")
    if lua:
        peers.append(Interpreter("lua5.4", ".lua", [lua], [lua, "-v"]))
    return peers


def bwbasic_version(interp):
    # bwbasic has no version option; its banner names the version.
    try:
        out = subprocess.run(interp.argv + [os.path.join(BENCH_DIR, "startup", "startup.bas")],
                             capture_output=True, text=True, timeout=20,
                             stdin=subprocess.DEVNULL, env=run_env())
    except (OSError, subprocess.TimeoutExpired):
        return ""
    for line in out.stdout.replace("\r", "").splitlines():
        if "version" in line.lower():
            return line.strip()
    return ""


def result_of(stdout):
    lines = [line.strip() for line in stdout.replace("\r", "\n").splitlines()]
    lines = [line for line in lines if line]
    return lines[-1] if lines else ""


def check_run(interp, program, size, timeout):
    """Runs a program once; returns (result or None, seconds, problem text)."""
    start = time.monotonic()
    try:
        with tempfile.TemporaryDirectory() as work:
            out = subprocess.run(interp.command(program, size), capture_output=True, timeout=timeout,
                                 stdin=subprocess.DEVNULL, env=run_env(), cwd=work)
    except subprocess.TimeoutExpired:
        return None, timeout, "no result within %d s" % timeout
    except OSError as e:
        return None, 0.0, str(e)
    seconds = time.monotonic() - start
    stdout = out.stdout.decode("utf-8", "replace")
    if out.returncode != 0:
        stderr = out.stderr.decode("utf-8", "replace").strip().splitlines()
        detail = stderr[-1] if stderr else result_of(stdout)
        return None, seconds, "exit status %d: %s" % (out.returncode, detail)
    return result_of(stdout), seconds, ""


def hyperfine(interp, program, size, runs, warmup):
    """Times one program with hyperfine; returns its median in seconds."""
    command = " ".join(shlex.quote(word) for word in interp.command(program, size))
    with tempfile.TemporaryDirectory() as tmp:
        export = os.path.join(tmp, "result.json")
        argv = ["hyperfine", "-N", "--style", "basic", "--runs", str(runs),
                "--export-json", export, "--command-name",
                "%s %s%s" % (interp.name, os.path.relpath(program, BENCH_DIR), " %d" % size if size else "")]
        if warmup:
            argv += ["--warmup", str(warmup)]
        argv.append(command)
        # Programs that write files write them into a folder of their own.
        done = subprocess.run(argv, env=run_env(), stdin=subprocess.DEVNULL, cwd=tmp)
        if done.returncode != 0:
            return None
        with open(export) as f:
            data = json.load(f)
    return data["results"][0]["median"]


def runs_for(seconds, budget, min_runs, max_runs):
    if seconds <= 0:
        return max_runs
    return max(min_runs, min(max_runs, int(budget / seconds)))


def format_time(seconds):
    if seconds is None:
        return "-"
    if seconds >= 10:
        return "%.1f s" % seconds
    if seconds >= 1:
        return "%.2f s" % seconds
    ms = seconds * 1000
    if ms >= 100:
        return "%.0f ms" % ms
    if ms >= 10:
        return "%.1f ms" % ms
    return "%.2f ms" % ms


def format_ratio(qel, peer):
    if qel is None or peer is None or peer <= 0:
        return "-"
    ratio = qel / peer
    return "%.2f" % ratio if ratio < 10 else "%.1f" % ratio


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or platform.machine()


def qel_revision():
    try:
        rev = subprocess.run(["git", "-C", REPO_DIR, "rev-parse", "--short", "HEAD"],
                             capture_output=True, text=True, timeout=20)
        dirty = subprocess.run(["git", "-C", REPO_DIR, "status", "--porcelain", "--untracked-files=no"],
                               capture_output=True, text=True, timeout=20)
    except (OSError, subprocess.TimeoutExpired):
        return ""
    if rev.returncode != 0:
        return ""
    text = rev.stdout.strip()
    if dirty.returncode == 0 and dirty.stdout.strip():
        text += " with uncommitted changes"
    return text


def build_type(qel_path):
    """The CMake build type of the build folder holding the binary, if it is one."""
    folder = os.path.dirname(qel_path)
    for _ in range(3):
        cache = os.path.join(folder, "CMakeCache.txt")
        if os.path.exists(cache):
            with open(cache, errors="replace") as f:
                for line in f:
                    if line.startswith("CMAKE_BUILD_TYPE:"):
                        return line.split("=", 1)[1].strip()
            return ""
        folder = os.path.dirname(folder)
    return ""


def check_test_copies(names):
    """The suite's cases run copies of the qel programs; they must not drift."""
    stale = []
    for name in names:
        copy = os.path.join(TEST_CASES, name, "prog.qel")
        original = os.path.join(BENCH_DIR, name, name + ".qel")
        if not os.path.exists(copy):
            stale.append("%s is missing" % os.path.relpath(copy, REPO_DIR))
            continue
        with open(copy, "rb") as a, open(original, "rb") as b:
            if a.read() != b.read():
                stale.append("%s differs from %s" % (os.path.relpath(copy, REPO_DIR),
                                                      os.path.relpath(original, REPO_DIR)))
    return stale


def cases_of(names):
    """The runs to make: (name, size), size None for a workload of one size."""
    cases = []
    for name in names:
        if name in SIZES:
            cases += [(name, SIZES[name]), (name, 10 * SIZES[name])]
        else:
            cases.append((name, None))
    return cases


def case_label(case):
    name, size = case
    return "%s %s" % (name, format(size, ",")) if size else name


def program_of(case, interp):
    """The interpreter's program for a case, or None when it has none."""
    path = os.path.join(BENCH_DIR, case[0], case[0] + interp.suffix)
    return path if os.path.exists(path) else None


def build_table(cases, columns, medians, problems):
    peers = columns[1:]
    head = ["benchmark"] + [c.name for c in columns] + ["qel / " + p.name for p in peers]
    lines = ["| " + " | ".join(head) + " |",
             "|" + "|".join(["---"] + ["---:"] * (len(head) - 1)) + "|"]
    for case in cases:
        label = case_label(case)
        if case in problems:
            cells = [label] + ["-"] * len(columns) + ["-"] * len(peers)
            cells[1] = "not timed: " + problems[case]
        else:
            qel = medians.get((case, "qel"))
            cells = [label] + [format_time(medians.get((case, c.name))) for c in columns]
            cells += [format_ratio(qel, medians.get((case, p.name))) for p in peers]
        lines.append("| " + " | ".join(cells) + " |")
    return lines


def growth(small, large):
    if small is None or large is None or small <= 0 or large <= 0:
        return "-"
    return "%.2f" % math.log10(large / small)


def build_growth_table(names, columns, medians):
    """Each sized workload's growth exponent per interpreter."""
    sized = [n for n in names if n in SIZES]
    if not sized:
        return []
    head = ["workload", "n"] + [c.name for c in columns]
    lines = ["| " + " | ".join(head) + " |",
             "|" + "|".join(["---", "---:"] + ["---:"] * len(columns)) + "|"]
    for name in sized:
        small, large = (name, SIZES[name]), (name, 10 * SIZES[name])
        cells = [name, format(SIZES[name], ",")]
        cells += [growth(medians.get((small, c.name)), medians.get((large, c.name))) for c in columns]
        lines.append("| " + " | ".join(cells) + " |")
    return lines


def write_readme(block):
    with open(README) as f:
        text = f.read()
    start = text.find(BEGIN_MARK)
    end = text.find(END_MARK)
    if start < 0 or end < start:
        text = text.rstrip("\n") + "\n\n" + BEGIN_MARK + "\n" + END_MARK + "\n"
        start = text.find(BEGIN_MARK)
        end = text.find(END_MARK)
    text = text[:start + len(BEGIN_MARK)] + "\n" + block + "\n" + text[end:]
    with open(README, "w") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("qel", nargs="?", default=os.path.join(REPO_DIR, "build", "qel"),
                        help="the qel binary (default: build/qel of this repository)")
    parser.add_argument("--only", help="comma-separated benchmarks to run (default: all)")
    parser.add_argument("--peers", help="comma-separated peers to compare with (default: all found)")
    parser.add_argument("--budget", type=float, default=10.0,
                        help="seconds of timed runs aimed at per program (default 10)")
    parser.add_argument("--min-runs", type=int, default=3, help="fewest timed runs (default 3)")
    parser.add_argument("--max-runs", type=int, default=30, help="most timed runs (default 30)")
    parser.add_argument("--timeout", type=int, default=900,
                        help="seconds a checking run may take (default 900)")
    parser.add_argument("--jobs", type=int, default=4,
                        help="checking runs at once (default 4; the timed runs are one at a time)")
    parser.add_argument("--no-readme", action="store_true",
                        help="print the table only, leave README.md as it is")
    args = parser.parse_args()

    names = BENCHMARKS
    if args.only:
        names = [n.strip() for n in args.only.split(",") if n.strip()]
        unknown = [n for n in names if n not in BENCHMARKS]
        if unknown:
            parser.error("unknown benchmark: " + ", ".join(unknown))
    if args.min_runs < 1 or args.max_runs < args.min_runs:
        parser.error("need 1 <= --min-runs <= --max-runs")
    if not shutil.which("hyperfine"):
        sys.exit("run.py: hyperfine is not installed (scripts/setup.sh --bench installs it)")

    qel_path = os.path.abspath(args.qel)
    if not os.access(qel_path, os.X_OK):
        sys.exit("run.py: no qel binary at %s" % qel_path)

    revision = qel_revision()  # before the runs, which take a while
    stale = check_test_copies(names)
    if stale:
        for line in stale:
            print("run.py: " + line, file=sys.stderr)
        sys.exit("run.py: copy the program into its test case again")

    peers = find_peers()
    if args.peers:
        wanted = [p.strip() for p in args.peers.split(",") if p.strip()]
        known = {"brandy", "bwbasic", "python3", "lua5.4"}
        unknown = [p for p in wanted if p not in known]
        if unknown:
            parser.error("unknown peer: " + ", ".join(unknown))
        missing = [p for p in wanted if p not in {i.name for i in peers}]
        if missing:
            print("run.py: not installed, left out: " + ", ".join(missing), file=sys.stderr)
        peers = [p for p in peers if p.name in wanted]
    else:
        found = {p.name for p in peers}
        missing = [p for p in ("brandy", "bwbasic", "python3", "lua5.4") if p not in found]
        if missing:
            print("run.py: not installed, left out: " + ", ".join(missing)
                  + " (scripts/setup.sh --bench installs them)", file=sys.stderr)

    qel = Interpreter("qel", ".qel", [qel_path])
    columns = [qel] + peers

    # 1. One checking run of everything; the results must agree.
    cases = cases_of(names)
    jobs = [(case, interp) for case in cases for interp in columns if program_of(case, interp)]
    checked = {}
    print("checking results ...", flush=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {
            pool.submit(check_run, interp, program_of(case, interp), case[1], args.timeout): (case, interp)
            for case, interp in jobs
        }
        for future in concurrent.futures.as_completed(futures):
            checked[futures[future]] = future.result()

    problems = {}
    for case in cases:
        seen = {}
        failed = []
        for interp in columns:
            if (case, interp) not in checked:
                continue
            result, seconds, problem = checked[(case, interp)]
            if problem:
                failed.append("%s: %s" % (interp.name, problem))
            else:
                seen[interp.name] = result
        line = ", ".join("%s %s" % (k, v) for k, v in seen.items())
        print("  %-18s %s" % (case_label(case), line))
        for f in failed:
            print("  %-18s %s" % ("", f))
        if failed:
            problems[case] = "; ".join(failed)
        elif len(set(seen.values())) > 1:
            problems[case] = "results differ (" + line + ")"
    for case, problem in problems.items():
        print("run.py: %s is not timed: %s" % (case_label(case), problem), file=sys.stderr)

    # 2. Timed runs, one program at a time.
    medians = {}
    runs_used = {}
    for case in cases:
        if case in problems:
            continue
        for interp in columns:
            if (case, interp) not in checked:
                continue
            seconds = checked[(case, interp)][1]
            runs = runs_for(seconds, args.budget, args.min_runs, args.max_runs)
            warmup = 1 if seconds < 1 else 0
            median = hyperfine(interp, program_of(case, interp), case[1], runs, warmup)
            if median is None:
                problems[case] = "hyperfine failed for " + interp.name
                break
            medians[(case, interp.name)] = median
            runs_used[(case, interp.name)] = runs

    # 3. The table.
    versions = []
    for interp in peers:
        v = bwbasic_version(interp) if interp.name == "bwbasic" else interp.version()
        versions.append("%s (%s)" % (interp.name, v) if v else interp.name)
    kind = build_type(qel_path)
    lines = [
        "Measured %s on %d cores (%s), %s." % (
            datetime.date.today().isoformat(), os.cpu_count() or 0, cpu_model(),
            platform.system() + " " + platform.release()),
        "",
        "qel: %s (%sbinary of %s)%s. Peers: %s." % (
            os.path.relpath(qel_path, REPO_DIR) if qel_path.startswith(REPO_DIR + os.sep) else qel_path,
            kind + " build, " if kind else "",
            datetime.datetime.fromtimestamp(os.path.getmtime(qel_path)).strftime("%Y-%m-%d %H:%M"),
            "; the repository was at " + revision + " when it was measured" if revision else "",
            ", ".join(versions) or "none"),
        "",
        "Medians of hyperfine runs; the last columns are qel's median divided by the peer's"
        " (below 1: qel is faster).",
        "",
    ]
    lines += build_table(cases, columns, medians, problems)
    growth_lines = build_growth_table(names, columns, medians)
    if growth_lines:
        lines += ["", "Growth exponents: log10 of the median at 10 n over the median at n"
                  " (1.00: the cost grows as the work does; start-up counts in both).", ""]
        lines += growth_lines
    counts = []
    for case in cases:
        used = ["%s %d" % (c.name, runs_used[(case, c.name)]) for c in columns if (case, c.name) in runs_used]
        if used:
            counts.append("%s: %s" % (case_label(case), ", ".join(used)))
    if counts:
        lines += ["", "Timed runs per program: " + "; ".join(counts) + "."]
    block = "\n".join(lines)
    print()
    print(block)
    if not args.no_readme:
        write_readme(block)
        print("\nwritten to " + os.path.relpath(README, os.getcwd()))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
