# DRAW IMAGE looks for a relative name in the application's folder (the one
# holding the qel binary) before the current folder: the case runs its own
# link of qel from the folder app/, which holds a green pic.png, while the
# current folder holds a red one. An absolute name is taken as it is.
mkdir app folder.png
ln "$QEL" app/qel 2>/dev/null || cp "$QEL" app/qel
cp green.png app/pic.png
cp red.png pic.png
cp red.png absolute.png
QEL_TEST_AGENT="$PWD/agent.txt" exec app/qel prog.qel "$PWD/absolute.png"
