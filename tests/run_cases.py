#!/usr/bin/env python3
"""Runs BASIC test cases through the qel binary and compares what they give.

A case is a folder holding prog.qel (or run.sh, args, or an expected `stdout`, `stderr` or
`status`). Every file but prog.qel is optional:

  stdout    exact expected standard output; absent means it must be empty
  stderr    exact expected standard error; absent means it is not checked
  status    expected exit status (default 0)
  args      command-line words, one per line (an empty line is an empty word);
            they replace the default command line `prog.qel`
  stdin     bytes fed to standard input (default: none, the pipe is closed)
  env       KEY=VALUE lines added to the environment
  timeout   seconds before the case is stopped (default 20)
  run.sh    when present the case runs as `sh run.sh [args...]` with QEL set
            to the qel binary, for cases that set up files or run qel twice
  xattrs    (empty) the case needs user extended attributes: it runs in a
            temporary folder whose file system keeps them (the system's
            temporary folder, else tests/tmp in the build folder), and is
            skipped with a message when neither does
  needs     commands the case runs, one a line: it is skipped with a message
            when one of them is not on PATH

In args and env, @QEL@ stands for the qel binary and @CASE@ for the folder the
case runs in. Each case runs in a fresh temporary copy of its folder, so it may
write files there; HOME is an empty temporary folder, QT_QPA_PLATFORM is
offscreen, LC_ALL is C.UTF-8 and TERM is dumb unless env says otherwise.

Sanitizer reports in standard error fail a case even when standard error is
not checked, so a crash under the sanitizer build cannot pass as exit status 1.

The last line printed is "N passed, M failed" (and ", K skipped" when cases were
skipped); the exit status is 1 when any
case failed or no case was found.
"""

import argparse
import concurrent.futures
import difflib
import os
import shlex
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading

DEFAULT_TIMEOUT = 20.0

# Files that mark a folder as a case; the folder is not searched further.
CASE_MARKERS = ("prog.qel", "run.sh", "stdout", "stderr", "status", "args")

# Lines the sanitizers print when they find a fault.
SANITIZER_MARKERS = (
    b"ERROR: AddressSanitizer",
    b"ERROR: LeakSanitizer",
    b"SUMMARY: AddressSanitizer",
    b"SUMMARY: UndefinedBehaviorSanitizer",
    b"SUMMARY: LeakSanitizer",
)


FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")


class CaseError(Exception):
    """A case folder whose files cannot be understood."""


def find_cases(top):
    """Returns the case folders under top (top itself may be one), sorted."""
    cases = []
    for dirpath, dirnames, filenames in os.walk(top):
        if any(marker in filenames for marker in CASE_MARKERS):
            cases.append(dirpath)
            dirnames[:] = []  # data folders inside a case are not cases
        else:
            dirnames.sort()
    return sorted(cases)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def read_lines(path):
    """One entry per line; a final newline does not start an extra line."""
    text = read_bytes(path).decode("utf-8")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def substitute(text, qel, case_dir):
    return text.replace("@QEL@", qel).replace("@CASE@", case_dir)


def build_environment(qel, work, home, runtime):
    env = dict(os.environ)
    # Settings of the developer's session that would change what qel prints.
    for name in ("LANG", "LANGUAGE", "LC_NUMERIC", "LC_MESSAGES", "LC_CTYPE",
                 "COLUMNS", "LINES", "DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    env.update({
        "QT_QPA_PLATFORM": "offscreen",
        "LC_ALL": "C.UTF-8",
        "HOME": home,
        # Without it Qt warns on standard error about a missing runtime folder.
        "XDG_RUNTIME_DIR": runtime,
        "TERM": "dumb",
        "QEL": qel,
        # Shared helpers of the run.sh scripts (tests/fixtures).
        "FIXTURES": FIXTURES,
    })
    env_file = os.path.join(work, "env")
    if os.path.exists(env_file):
        for number, line in enumerate(read_lines(env_file), 1):
            if line == "":
                continue
            key, sep, value = line.partition("=")
            if not sep or not key:
                raise CaseError(f"env line {number} is not KEY=VALUE: {line!r}")
            env[key] = substitute(value, qel, work)
    return env


def remove_tree(path):
    """Removes a case's copy even when the program took away write rights."""
    def retry(function, name, _info):
        try:
            os.chmod(os.path.dirname(name), stat.S_IRWXU)
            os.chmod(name, stat.S_IRWXU)
            function(name)
        except OSError:
            pass
    shutil.rmtree(path, onerror=retry)


class Result:
    def __init__(self, name):
        self.name = name
        self.passed = False
        self.skipped = None  # why the case did not run, when it did not
        self.report = []  # lines telling why a case failed


def keeps_user_attributes(folder):
    """Whether files made in the folder can carry user extended attributes."""
    try:
        probe = tempfile.mkdtemp(prefix="qel-xattr-probe-", dir=folder)
    except OSError:
        return False
    try:
        os.setxattr(probe, "user.qel_probe", b"1")
        return os.getxattr(probe, "user.qel_probe") == b"1"
    except OSError:
        return False
    finally:
        shutil.rmtree(probe, ignore_errors=True)


_xattr_folder = {}
_xattr_lock = threading.Lock()


def xattr_folder(qel):
    """The folder for the temporary copies of cases that need user extended
    attributes, or None when none is found; probed once."""
    with _xattr_lock:
        if "folder" not in _xattr_folder:
            found = None
            build_tmp = os.path.join(os.path.dirname(qel), "tests", "tmp")
            for folder in (tempfile.gettempdir(), build_tmp):
                if folder == build_tmp:
                    os.makedirs(build_tmp, exist_ok=True)
                if keeps_user_attributes(folder):
                    found = folder
                    break
            _xattr_folder["folder"] = found
            _xattr_folder["tried"] = f"{tempfile.gettempdir()} and {build_tmp}"
        return _xattr_folder["folder"]


def describe_status(code):
    if code is None:
        return "none"
    if code < 0:
        try:
            return f"killed by {signal.Signals(-code).name}"
        except ValueError:
            return f"killed by signal {-code}"
    return str(code)


def show_line(line):
    """Makes a line of output readable in a diff: control characters escaped."""
    text = line.decode("utf-8", errors="backslashreplace")
    newline = text.endswith("\n")
    if newline:
        text = text[:-1]
    shown = "".join(
        ch if ch == "\t" or ch.isprintable() else ch.encode("unicode_escape").decode("ascii")
        for ch in text)
    return shown + ("\n" if newline else "\n\\ No newline at end of output\n")


def split_lines(data):
    """Lines ended by "\n" only; a carriage return stays visible in its line."""
    parts = data.split(b"\n")
    return [part + b"\n" for part in parts[:-1]] + ([parts[-1]] if parts[-1] else [])


def diff(label, expected, actual):
    lines = difflib.unified_diff(
        [show_line(x) for x in split_lines(expected)],
        [show_line(x) for x in split_lines(actual)],
        fromfile=f"expected {label}", tofile=f"actual {label}")
    return "".join(lines)


def run_case(case_dir, name, qel):
    result = Result(name)
    where = None
    needs = os.path.join(case_dir, "needs")
    if os.path.exists(needs):
        with open(needs) as f:
            missing = [c for c in f.read().split() if shutil.which(c) is None]
        if missing:
            result.skipped = "not on PATH: " + " ".join(missing)
            return result
    if os.path.exists(os.path.join(case_dir, "xattrs")):
        where = xattr_folder(qel)
        if where is None:
            result.skipped = ("no file system with user extended attributes in "
                              + _xattr_folder["tried"])
            return result
    temp = tempfile.mkdtemp(prefix="qel-case-", dir=where)
    try:
        work = os.path.join(temp, "case")
        home = os.path.join(temp, "home")
        runtime = os.path.join(temp, "run")
        shutil.copytree(case_dir, work, symlinks=True)
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        run_case_in(result, work, home, runtime, qel)
    except CaseError as error:
        result.report.append(f"bad case: {error}")
    except (OSError, UnicodeDecodeError) as error:
        result.report.append(f"could not run the case: {error}")
    finally:
        remove_tree(temp)
    return result


def run_case_in(result, work, home, runtime, qel):
    def path(name):
        return os.path.join(work, name)

    def optional(name, default):
        return read_bytes(path(name)) if os.path.exists(path(name)) else default

    env = build_environment(qel, work, home, runtime)

    if os.path.exists(path("args")):
        words = [substitute(w, qel, work) for w in read_lines(path("args"))]
    else:
        words = None
    if os.path.exists(path("run.sh")):
        command = ["sh", "run.sh"] + (words or [])
    else:
        command = [qel] + (words if words is not None else ["prog.qel"])

    expected_out = optional("stdout", b"")
    expected_err = optional("stderr", None)
    try:
        expected_status = int(optional("status", b"0").decode().strip())
    except ValueError:
        raise CaseError("status does not hold a number")
    try:
        timeout = float(optional("timeout", str(DEFAULT_TIMEOUT).encode()).decode().strip())
    except ValueError:
        raise CaseError("timeout does not hold a number")
    stdin = optional("stdin", b"")

    proc = subprocess.Popen(command, cwd=work, env=env, stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            start_new_session=True)
    out, err, timed_out = collect(proc, stdin, timeout)

    report = result.report
    if timed_out:
        report.append(f"timed out after {timeout:g} s")
    elif proc.returncode != expected_status:
        report.append(f"exit status {describe_status(proc.returncode)}, expected {expected_status}")
    if any(marker in err for marker in SANITIZER_MARKERS):
        report.append("sanitizer report in standard error")
    if out != expected_out:
        report.append(diff("stdout", expected_out, out).rstrip("\n"))
    if expected_err is not None and err != expected_err:
        report.append(diff("stderr", expected_err, err).rstrip("\n"))
    elif report and err:
        # Standard error is not compared but helps to see why the case failed.
        report.append("standard error:\n" + err.decode("utf-8", errors="backslashreplace").rstrip("\n"))
    if report:
        report.insert(0, "command: " + shlex.join(command))
    result.passed = not report


def kill_group(proc):
    try:
        os.killpg(proc.pid, signal.SIGKILL)
    except (ProcessLookupError, PermissionError):
        pass


def collect(proc, stdin, timeout):
    """Feeds stdin, gathers both outputs and waits for the process to end.

    The case ends when qel ends, not when its pipes close: whatever it left
    running in its process group (a forked key reader, a background job) is
    killed then, so it can neither hold the case up nor outlive it.
    Returns (stdout, stderr, timed_out).
    """
    chunks = {proc.stdout: [], proc.stderr: []}

    def read(stream):
        for block in iter(lambda: stream.read1(65536), b""):
            chunks[stream].append(block)

    def write():
        try:
            proc.stdin.write(stdin)
        except (BrokenPipeError, OSError):
            pass
        finally:
            try:
                proc.stdin.close()
            except OSError:
                pass

    threads = [threading.Thread(target=read, args=(proc.stdout,), daemon=True),
               threading.Thread(target=read, args=(proc.stderr,), daemon=True),
               threading.Thread(target=write, daemon=True)]
    for thread in threads:
        thread.start()
    timed_out = False
    try:
        proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        timed_out = True
    kill_group(proc)
    proc.wait()
    for thread in threads:
        # Bounded for a process that left the group and kept the pipes.
        thread.join(timeout=10)
    return b"".join(chunks[proc.stdout]), b"".join(chunks[proc.stderr]), timed_out


def main():
    parser = argparse.ArgumentParser(description="Runs qel test cases.")
    parser.add_argument("--qel", required=True, help="the qel binary to test")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)),
                        help="cases run at once (default: the processors available)")
    parser.add_argument("--filter", default="",
                        help="run only cases whose name contains this text")
    parser.add_argument("casedirs", nargs="+", metavar="CASEDIR",
                        help="a case folder or a folder of cases")
    options = parser.parse_args()

    qel = os.path.abspath(options.qel)
    if not os.access(qel, os.X_OK):
        parser.error(f"qel binary '{qel}' is missing or not executable")

    cases = []
    for top in options.casedirs:
        top = os.path.abspath(top)
        if not os.path.isdir(top):
            parser.error(f"'{top}' is not a folder")
        # Names start with the area folder: expr/add_int.
        base = os.path.dirname(top)
        for case_dir in find_cases(top):
            name = os.path.relpath(case_dir, base)
            if options.filter in name:
                cases.append((case_dir, name))

    if not cases:
        print("no cases found")
        print("0 passed, 0 failed")
        return 1

    lock = threading.Lock()
    failed = []
    skipped = []

    def finished(result):
        with lock:
            if result.skipped:
                skipped.append(result.name)
                print(f"SKIP {result.name}: {result.skipped}", flush=True)
            elif result.passed:
                print(f"PASS {result.name}", flush=True)
            else:
                failed.append(result.name)
                print(f"FAIL {result.name}")
                for part in result.report:
                    for line in part.split("\n"):
                        print("    " + line)
                sys.stdout.flush()

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        futures = [pool.submit(run_case, d, n, qel) for d, n in cases]
        for future in concurrent.futures.as_completed(futures):
            finished(future.result())

    if failed:
        print("\nfailed:")
        for name in sorted(failed):
            print("    " + name)
    summary = f"{len(cases) - len(failed) - len(skipped)} passed, {len(failed)} failed"
    if skipped:
        summary += f", {len(skipped)} skipped"
    print(summary)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
