# Runs prog.qel on a pseudo-terminal and prints the screen it shows
# (tests/console/pty_screen.py, found through QEL_TESTS or the build of $QEL).
: "${QEL_TESTS:=$(d=$(dirname "$QEL"); while [ ! -f "$d/CMakeCache.txt" ] && [ "$d" != / ]; do d=$(dirname "$d"); done; sed -n 's/^qel_SOURCE_DIR:STATIC=//p' "$d/CMakeCache.txt")/tests}"
exec /usr/bin/python3 "$QEL_TESTS/console/pty_screen.py" "$QEL" prog.qel
