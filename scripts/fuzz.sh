#!/bin/sh
# Fuzzes the interpreter with AFL++ (Debian's afl++ package).
#
#   scripts/fuzz.sh [--time SECONDS] [--target parse|run|both] [--plain]
#
# Builds an instrumented qel (AddressSanitizer and UndefinedBehaviorSanitizer
# included, unless --plain) into build-fuzz/ and fuzzes one or two targets,
# each in its own afl-fuzz, for SECONDS (default 3600) or until stopped:
#
#   parse  qel -check FILE: the scanner and the grammar, nothing is run
#   run    qel FILE: short programs run (one second each at most)
#
# Seeds are the test programs (tests/cases/*/*/prog.qel of at most 4 KB), the
# dictionary holds the language's keywords, taken from the scanner's rules.
# Everything runs inside a bubblewrap sandbox (scripts/fuzz_sandbox.sh) in
# which the whole file system is read-only except build-fuzz/work/ (the
# findings) and a 64 MB scratch folder in memory, which is the programs'
# current folder and HOME: files the programs write, shell commands they start
# with SYSTEM and programs they bind stay inside it; the sandbox has no network
# and its own process tree. The checkout may live anywhere, /tmp included.
#
# Findings: build-fuzz/work/out-TARGET/default/crashes/ and .../hangs/; the
# README says how to turn one into a test case. CI never runs this script.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=3600
targets="parse run"
sanitize=ON
while [ $# -gt 0 ]; do
    case "$1" in
        --time) seconds=${2:?"--time needs a number of seconds"}; shift ;;
        --target)
            case "${2:-}" in
                parse|run) targets=$2 ;;
                both) targets="parse run" ;;
                *) echo "$0: --target takes parse, run or both" >&2; exit 2 ;;
            esac
            shift ;;
        --plain) sanitize=OFF ;;
        -h|--help)
            echo "usage: $0 [--time SECONDS] [--target parse|run|both] [--plain]"
            exit 0 ;;
        *)
            echo "$0: unknown option '$1'" >&2
            echo "usage: $0 [--time SECONDS] [--target parse|run|both] [--plain]" >&2
            exit 2 ;;
    esac
    shift
done

for tool in afl-fuzz afl-clang-fast afl-clang-fast++ bwrap; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$0: $tool is missing; run scripts/setup.sh --fuzz" >&2
        exit 1
    fi
done

build="$root/build-fuzz"
work="$build/work"
jobs=$(nproc 2>/dev/null || echo 4)
[ "$jobs" -gt 6 ] && jobs=6

echo "=== instrumented build in $build"
CC=afl-clang-fast CXX=afl-clang-fast++ \
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEL_SANITIZE="$sanitize" >/dev/null
cmake --build "$build" -j"$jobs" --target qel
qel="$build/qel"

mkdir -p "$work/seeds"
# The test programs as seeds, each under its area and case name.
for prog in "$root"/tests/cases/*/*/prog.qel; do
    [ "$(wc -c <"$prog")" -le 4096 ] || continue
    case_dir=$(dirname "$prog")
    name="$(basename "$(dirname "$case_dir")")-$(basename "$case_dir").qel"
    cp "$prog" "$work/seeds/$name"
done

# The dictionary: every keyword and operator the scanner returns a token for,
# plus the few texts it handles by rules of their own.
dict="$work/qel.dict"
{
    sed -n 's/^\([a-z_]\{1,\}\(\\\$\)\{0,1\}\)[[:space:]]\{1,\}return t.*/\1/p' "$root/interpreter/qel.l" |
        sed 's/\\\$/$/'
    sed -n 's/^end{BLANK}+\([a-z]*\).*return t.*/end \1/p' "$root/interpreter/qel.l"
    sed -n 's/^"\([^"]*\)"[[:space:]]\{1,\}return t.*/\1/p' "$root/interpreter/qel.l"
    printf '%s\n' colour color 'rem ' '//' '#' "'" 'import ' 'doc ' numparams '()' ':' '"' '\' \
        'end sub' 'end-if' 'end-while' 'end-switch' 'print #' 'open #' '0.5e3' '-1'
} | sort -u | awk '{ gsub(/\\/, "\\x5c"); gsub(/"/, "\\x22"); printf "k%d=\"%s\"\n", NR, $0 }' >"$dict"
printf 'nl="\\x0a"\n' >>"$dict"

export AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1
# A program that opens a window loads the GUI module, instrumented too, after
# the fork server has started: AFL would abort such a run (and count it as
# a crash) unless told to go on without the module's coverage.
export AFL_IGNORE_PROBLEMS=1
# A program may ask for much memory: the sanitizer's allocator then answers
# none beyond 2 GB (the interpreter reports that as it should), and a plain
# build gets the same as afl-fuzz's own limit.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=1:soft_rss_limit_mb=2048
memory=none
[ "$sanitize" = ON ] || memory=2048
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1

pids=""
for target in $targets; do
    out="$work/out-$target"
    if [ -d "$out/default/queue" ]; then
        input=-   # go on where the last run stopped
    else
        input="$work/seeds"
    fi
    case "$target" in
        parse) command="$qel -check @@"; timeout=1000 ;;
        run) command="$qel @@"; timeout=1000 ;;
    esac
    scratch="$work/scratch-$target"
    mkdir -p "$scratch"
    echo "=== fuzzing '$target' for $seconds s: $out (log $work/$target.log)"
    # shellcheck disable=SC2086 # $command is split on purpose
    "$root/scripts/fuzz_sandbox.sh" "$root" "$work" "$scratch" \
        afl-fuzz -i "$input" -o "$out" -x "$dict" -m "$memory" -t "$timeout" -V "$seconds" \
        -- $command </dev/null >"$work/$target.log" 2>&1 &
    pids="$pids $!"
done

status=0
for pid in $pids; do
    wait "$pid" || status=1
done

for target in $targets; do
    stats="$work/out-$target/default/fuzzer_stats"
    [ -f "$stats" ] || { echo "$target: no statistics, see $work/$target.log"; status=1; continue; }
    echo "=== $target"
    grep -E '^(run_time|execs_done|execs_per_sec|corpus_count|saved_crashes|saved_hangs|bitmap_cvg)' "$stats"
done
exit $status
