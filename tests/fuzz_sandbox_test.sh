#!/bin/sh
# Runs qel in the fuzzer's sandbox (scripts/fuzz_sandbox.sh) from a checkout
# under /tmp, a folder that the sandbox mounts anew.
#
#   sh tests/fuzz_sandbox_test.sh QEL
#
# A copy of QEL stands for the instrumented build of that checkout. Inside the
# sandbox it must be found and run, its files must land in the scratch folder
# (its current folder), the findings folder must be writable and the checkout
# read-only. Ends with 77 (skipped) where bubblewrap is missing or cannot make
# a sandbox here.
set -u

qel=${1:?"usage: $0 QEL"}
here=$(cd "$(dirname "$0")" && pwd)
sandbox="$here/../scripts/fuzz_sandbox.sh"

if ! command -v bwrap >/dev/null 2>&1 || ! bwrap --ro-bind / / --tmpfs /tmp true 2>/dev/null; then
    echo "SKIP bubblewrap cannot make a sandbox here"
    exit 77
fi

top=$(mktemp -d /tmp/qel-fuzz-sandbox.XXXXXX)
trap 'rm -rf "$top"' EXIT
checkout="$top/checkout"
work="$checkout/build-fuzz/work"
scratch="$work/scratch-run"
mkdir -p "$checkout/build-fuzz"
cp "$qel" "$checkout/build-fuzz/qel"

failed=0
check() {  # NAME EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then
        echo "PASS $1"
    else
        echo "FAIL $1: expected '$2', got '$3'"
        failed=1
    fi
}

got=$("$sandbox" "$checkout" "$work" "$scratch" "$checkout/build-fuzz/qel" -execute \
    'open #1, "f", "w" : print #1 "written" : close #1 : open #1, "f" : line input #1 a$ : print a$, " in ", system$("pwd")' 2>&1)
check "the build under /tmp runs and writes in the scratch folder" "written in $scratch" "$got"
check "the scratch folder is left behind empty" "" "$(ls -A "$scratch" 2>&1)"

"$sandbox" "$checkout" "$work" "$scratch" sh -c 'echo finding > "$1/probe"' sh "$work" 2>&1
check "the findings folder is writable" "finding" "$(cat "$work/probe" 2>&1)"

"$sandbox" "$checkout" "$work" "$scratch" sh -c 'touch "$1/changed" 2>/dev/null; echo $?' sh "$checkout" >"$top/status" 2>&1
check "the checkout is read-only" "1" "$(cat "$top/status")"
check "nothing was written into the checkout" "" "$(ls "$checkout/changed" 2>/dev/null)"

exit $failed
