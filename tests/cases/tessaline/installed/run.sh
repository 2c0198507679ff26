# `cmake --install` puts tessaline into lib/tessaline/ with a link in bin/,
# the attribute tools into bin/ (stripped) with links in lib/tessaline/, the
# desktop entry (several instances allowed) and the two icons where desktops
# look for them. The installed program finds the tools beside itself; a copy
# alone in a folder finds them on PATH.
bin=$(dirname "$QEL")
cmake --install "$bin" --prefix "$PWD/inst" > install.log 2>&1 || { echo "install failed"; cat install.log; }
for f in lib/tessaline/tessaline bin/catattr bin/addattr bin/rmattr bin/settype bin/query; do
    test -x "inst/$f" && echo "$f"
done
for f in bin/tessaline lib/tessaline/catattr lib/tessaline/addattr lib/tessaline/rmattr \
         lib/tessaline/settype lib/tessaline/query; do
    echo "$f -> $(readlink "inst/$f")"
done
for f in lib/tessaline/tessaline bin/catattr bin/query; do
    grep -q -e .debug_ -e .symtab "inst/$f" && echo "$f has debug information"
done
sed "s|$PWD|PREFIX|" inst/share/applications/tessaline.desktop
for size in 16 32; do
    icon=inst/share/icons/hicolor/${size}x$size/apps/tessaline.png
    python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print(sys.argv[1], d[:8]==b'\x89PNG\r\n\x1a\n', struct.unpack('>II', d[16:24]))" "$icon"
done
export HOME="$PWD/home"
mkdir -p "$HOME/people"
: > "$HOME/people/Inst"
inst/bin/settype -t application/x-person -- "$HOME/people/Inst"
inst/bin/addattr META:name "Installed Person" "$HOME/people/Inst"
QEL_TEST_AGENT=agent inst/bin/tessaline
echo "exit status $?"
cat report
rm report
mkdir alone
cp inst/bin/tessaline alone/
PATH="$PWD/inst/bin:$PATH" QEL_TEST_AGENT=agent alone/tessaline
echo "exit status $?"
cat report
