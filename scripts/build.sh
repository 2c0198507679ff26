#!/bin/sh
# Configures and builds qel.
#
#   scripts/build.sh          release build with debug info into build/ (build/qel)
#   scripts/build.sh --asan   AddressSanitizer + UndefinedBehaviorSanitizer build into build-asan/
#
# Runs from any folder; the build folders are made beside this script's parent.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 4)

dir="$root/build"
extra=""
for arg in "$@"; do
    case "$arg" in
        --asan) dir="$root/build-asan"; extra="-DQEL_SANITIZE=ON" ;;
        -h|--help)
            echo "usage: $0 [--asan]"
            exit 0 ;;
        *)
            echo "$0: unknown option '$arg'" >&2
            echo "usage: $0 [--asan]" >&2
            exit 2 ;;
    esac
done

# shellcheck disable=SC2086 # $extra is empty or one word
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo $extra
cmake --build "$dir" -j"$jobs"
