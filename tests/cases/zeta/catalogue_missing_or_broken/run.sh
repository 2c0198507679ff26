# Without a usable catalogue every text stays as it is, and nothing fails:
# no catalogue, an empty file, text, a catalogue cut short, one whose table
# points past its end, and one that claims millions of entries.
build=$(dirname "$QEL")
good="$build/zeta/test-locale/de/LC_MESSAGES/zeta-test.mo"
cp "$build/qel-zeta" zeta-test || exit 99
mo=locale/de/LC_MESSAGES/zeta-test.mo
run() {
    echo "$1:"
    LC_ALL=de_DE.UTF-8 ./zeta-test prog.qel
    echo "status $?"
}
run missing
mkdir -p locale/de/LC_MESSAGES
: > $mo; run empty
echo "not a catalogue at all, just some text" > $mo; run text
head -c 40 "$good" > $mo; run "cut short"
# The magic number, revision 0, one entry, tables at 28 and 36 whose
# entry lies far beyond the file.
printf '\336\022\004\225\000\000\000\000\001\000\000\000\034\000\000\000\044\000\000\000\000\000\000\000\000\000\000\000\377\000\000\000\377\377\377\000\377\000\000\000\377\377\377\000' > $mo
run "past the end"
# Millions of entries, tables at 28.
printf '\336\022\004\225\000\000\000\000\377\377\377\000\034\000\000\000\034\000\000\000\000\000\000\000\000\000\000\000' > $mo
run "too many entries"
cp "$good" $mo; run good
