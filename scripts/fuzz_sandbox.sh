#!/bin/sh
# Runs a command in the sandbox that scripts/fuzz.sh fuzzes in.
#
#   scripts/fuzz_sandbox.sh CHECKOUT WORK SCRATCH COMMAND [WORD...]
#
# The whole file system is read-only; the sandbox has fresh /dev, /proc and
# /tmp of its own, no network and its own process tree. CHECKOUT (the source
# folder that holds the instrumented build) is bound again read-only after
# those fresh mounts, so that a checkout under /tmp (or under any folder
# mounted anew) stays visible inside. WORK (the findings) is writable, and
# SCRATCH, a 64 MB folder in memory, is the current folder, HOME and TMPDIR
# of the command: files written, shell commands started and programs bound
# stay inside it.
set -eu

if [ $# -lt 4 ]; then
    echo "usage: $0 CHECKOUT WORK SCRATCH COMMAND [WORD...]" >&2
    exit 2
fi
checkout=$1
work=$2
scratch=$3
shift 3

mkdir -p "$work" "$scratch"
exec bwrap --ro-bind / / --dev /dev --proc /proc --tmpfs /tmp \
    --ro-bind "$checkout" "$checkout" \
    --bind "$work" "$work" --size 67108864 --tmpfs "$scratch" \
    --unshare-pid --unshare-net --unshare-ipc --unshare-uts --cap-drop ALL \
    --new-session --die-with-parent --chdir "$scratch" \
    --setenv HOME "$scratch" --setenv TMPDIR "$scratch" --setenv TERM dumb \
    --setenv QT_QPA_PLATFORM offscreen --unsetenv DISPLAY --unsetenv WAYLAND_DISPLAY \
    "$@"
