# A dropped file is the file that was dropped, whatever its name holds: a
# name holding "|" + a view's id + ":_Dropped:" is one path when it names a
# file and its first part, read as two drops, would leave a path that names
# none; two files dropped at once are read as two when the long reading
# names no file. When both readings name files the event text cannot tell,
# and the drop is refused with the Person check's alert. RuroReridi copies
# the address into the file dropped, never into the one its name begins
# with.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
export HOME="$PWD/home"
p=$HOME/people
mkdir -p "$p"
person "$p/a" name "Person A" city "A-town"
person "$p/a|Mainview:_Dropped:b" name "Hostile Main" city "H-town"
person "$p/a|Dropview2:_Dropped:b" name "Hostile Merger" city "M-town"
person "$p/x" name "Person X"
person "$p/y" name "Person Y"
person "$p/p" name "Person P"
person "$p/q" name "Person Q"
# The agent drops files by their absolute paths.
mkdir -p "$p/p|Mainview:_Dropped:$p"
person "$p/p|Mainview:_Dropped:$p/q" name "Person PQ"
person "$p/src" name "Source" city "Sourceville" zip 999
QEL_TEST_AGENT=agent "$bin/tessaline"
echo "exit status $?"
sed -n -e 's/^window 0 "Mainview" QelWindow \(title="[^"]*"\).*/\1/p' -e '/^alert/p' report
rm report
QEL_TEST_AGENT=merger "$bin/tessaline" hm "$p/src"
echo "exit status $?"
cat report
for f in a "a|Dropview2:_Dropped:b"; do
    echo "-- $f: $("$bin/catattr" META:city "$p/$f" 2>&1 | cut -d: -f3-) /$("$bin/catattr" META:zip "$p/$f" 2>&1 | cut -d: -f3-)"
done
