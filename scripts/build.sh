#!/bin/sh
# Configures and builds qel.
#
#   scripts/build.sh          release build with debug info into build/ (build/qel)
#   scripts/build.sh --asan   AddressSanitizer + UndefinedBehaviorSanitizer build into build-asan/
#   scripts/build.sh --prefix DIR
#                             configures DIR as the install prefix (default
#                             /usr/local, or what the build folder was given
#                             before): `cmake --install build` then installs
#                             there, and qel searches DIR/lib/qel for libraries
#
# Runs from any folder; the build folders are made beside this script's parent.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 4)

usage="usage: $0 [--asan] [--prefix DIR]"
dir="$root/build"
sanitize=""
prefix=""
while [ $# -gt 0 ]; do
    case "$1" in
        --asan) dir="$root/build-asan"; sanitize="-DQEL_SANITIZE=ON" ;;
        --prefix)
            if [ $# -lt 2 ] || [ -z "$2" ]; then
                echo "$0: --prefix needs a folder" >&2
                echo "$usage" >&2
                exit 2
            fi
            # An absolute folder, as the install and qel's library folder need.
            case "$2" in
                /*) prefix="$2" ;;
                *) prefix="$(pwd)/$2" ;;
            esac
            shift ;;
        -h|--help)
            echo "$usage"
            exit 0 ;;
        *)
            echo "$0: unknown option '$1'" >&2
            echo "$usage" >&2
            exit 2 ;;
    esac
    shift
done

set -- -DCMAKE_BUILD_TYPE=RelWithDebInfo
[ -z "$sanitize" ] || set -- "$@" "$sanitize"
[ -z "$prefix" ] || set -- "$@" "-DCMAKE_INSTALL_PREFIX=$prefix"
cmake -S "$root" -B "$dir" "$@"
cmake --build "$dir" -j"$jobs"
