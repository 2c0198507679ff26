# DISPLAY names a display no server runs (no socket for it); the platform
# is left for Qt to choose, as for a user.
number=59371
test -e /tmp/.X11-unix/X$number && { echo "display :$number exists here"; exit 1; }
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:$number "$QEL" prog.qel
echo "status $?"
# A platform that Qt does not have.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=nosuch "$QEL" prog.qel
echo "status $?"
