#!/bin/sh
# Installs the Debian packages that building and testing qel need.
#
#   scripts/setup.sh          packages for the build and the test suite
#   scripts/setup.sh --bench  the same plus the programs the benchmarks compare against
#   scripts/setup.sh --fuzz   the same plus the fuzzer and the sandbox that scripts/fuzz.sh uses
#
# Only packages that are not installed yet are passed to apt-get, and the
# package lists are refreshed only when something is missing, so a machine that
# already has everything is left untouched. Runs apt-get directly as root,
# through sudo otherwise.
set -eu

# Needed by the build and the tests. Add new needs here, one per line.
PACKAGES="
build-essential
g++
cmake
flex
bison
libncurses-dev
qt6-base-dev
qt6-svg-dev
pkg-config
libxcb1-dev
fonts-dejavu-core
fonts-liberation2
fonts-urw-base35
libgtest-dev
googletest
python3
tmux
python3-pexpect
python3-pyte
ghostscript
gettext
attr
hyperfine
locales
"

# Needed only by the benchmarks (installed with --bench).
BENCH_PACKAGES="
lua5.4
bwbasic
brandy
python3
hyperfine
"

# Needed only by scripts/fuzz.sh (installed with --fuzz).
FUZZ_PACKAGES="
afl++
bubblewrap
"

want="$PACKAGES"
for arg in "$@"; do
    case "$arg" in
        --bench) want="$want $BENCH_PACKAGES" ;;
        --fuzz) want="$want $FUZZ_PACKAGES" ;;
        -h|--help)
            echo "usage: $0 [--bench] [--fuzz]"
            exit 0 ;;
        *)
            echo "$0: unknown option '$arg'" >&2
            echo "usage: $0 [--bench] [--fuzz]" >&2
            exit 2 ;;
    esac
done

missing=""
for pkg in $want; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    if [ "$status" != "installed" ]; then
        missing="$missing $pkg"
    fi
done

if [ -z "$missing" ]; then
    echo "setup: all packages present"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "setup: missing packages:$missing" >&2
    echo "setup: run this script as root (sudo is not available)" >&2
    exit 1
fi

echo "setup: installing$missing"
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update
# shellcheck disable=SC2086 # the list is split on purpose
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
