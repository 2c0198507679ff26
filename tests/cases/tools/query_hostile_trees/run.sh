# query under trees made to break it: parentheses nested far too deep are a
# bad expression (status 2), never a crash; a link named as the folder is
# walked, links below it are not; a file whose path is longer than PATH_MAX
# is still found; under -0
# each path ends with a zero byte, so a name holding a newline stays one
# path.
bin=$(dirname "$QEL")
mail() { : > "$1"; "$bin/addattr" MAIL:from "$2" "$1"; }
mkdir -p tree/in outside/sub
mail tree/in/one 'one@x'
mail outside/sub/two 'two@x'
ln -s "$PWD/outside" link
ln -s "$PWD/tree" tree/in/back
echo "-- nested parentheses"
for depth in 200 201 30000; do
    expression=$(python3 -c "import sys; n = int(sys.argv[1]); print('(' * n + 'MAIL:from==\"*@*\"' + ')' * n)" $depth)
    "$bin/query" -d tree "$expression" 2>err; echo "depth $depth: status $? $(cat err)"
done
echo "-- a link named as the folder"
"$bin/query" -d link 'MAIL:from=="*@*"'; echo "status $?"
echo "-- links below are not followed"
"$bin/query" -d tree 'MAIL:from=="*@*"'; echo "status $?"
echo "-- deeper than PATH_MAX"
# The shell cannot go that deep by name: each folder is entered from the last.
python3 - "$bin/addattr" <<'PY'
import os, subprocess, sys
os.chdir("tree")
for _ in range(20):
    os.mkdir("d" * 250)
    os.chdir("d" * 250)
open("deep", "w").close()
subprocess.run([sys.argv[1], "MAIL:from", "deep@x", "deep"], check=True)
PY
"$bin/query" -d tree 'MAIL:from=="deep@x"' | awk '{ print length($0), substr($0, length($0) - 4) }'; echo "status $?"
echo "-- a name holding a newline"
mkdir "tree/new
line"
mail "tree/new
line/three" 'three@x'
"$bin/query" -0 -d tree 'MAIL:from=="three@x"' | tr '\n\0' '#@'; echo
