#!/bin/sh
# Sets up, builds and runs every test: first the normal build, then the whole
# suite again on the sanitizer build. Exits non-zero when any step fails.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 4)

"$root/scripts/setup.sh"

echo "=== build"
"$root/scripts/build.sh"
echo "=== tests"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

echo "=== sanitizer build"
"$root/scripts/build.sh" --asan
echo "=== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# Leak checking stays off until the interpreter frees everything at exit.
ASAN_OPTIONS=detect_leaks=0 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"
