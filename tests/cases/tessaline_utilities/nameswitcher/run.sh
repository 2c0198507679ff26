# NameSwitcher: the window at a random place (25 to 274), the details
# "<none>", the six buttons disabled, the tooltips. A Person's labels and
# enabled options: an option that would keep the present file name is "This
# Option Not Available" and disabled, so are the title options without a
# title, a label longer than 30 characters is cut, and DO IT! is enabled
# only while the chosen name differs from the file's. A rename onto a file
# already there is refused with an alert and moves nothing; a rename to a
# free name moves the file and shows the announcement; a name holding "/"
# is refused with an alert. A Person without a
# last name opens the manual input, whose values are written as the title,
# first, last and full name; "Return to NS" changes nothing. A file that is
# no Person file gets the alert and changes nothing.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
export HOME="$PWD/home"
p="$HOME/people"
mkdir -p "$p"
person "$p/John Smith" title Mr firstname John lastname Smith name "John Smith"
printf 'another file\n' > "$p/Smith, John"
person "$p/Ann Lee" firstname Ann lastname Lee name "Ann Lee"
person "$p/Max" title Dr firstname Maximiliana lastname Featherstonehaugh-Smythe
person "$p/Nolast" firstname Solo
person "$p/Slash" firstname A lastname B/C
: > "$p/plain"
QEL_TEST_AGENT=agent "$bin/tessaline" ns
echo "exit status $?"
sed -n 's/^window 0 "Mainview" QelWindow \(title="[^"]*"\) frame=\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\) .*\(limits=[^ ]*\).*/\2 \3 \4 \5 \6 \1/p' report |
while read -r x y x2 y2 limits title; do
    if [ "$x" = "$y" ] && [ "$x" -ge 25 ] && [ "$x" -le 274 ]; then echo "$title placed"; else echo "$title at $x,$y"; fi
    echo "size $((x2 - x)) x $((y2 - y)) $limits"
done
# The announcement and the manual input open 50 below the window's corner.
awk '/^window [0-9]* "Mainview" / { split($0, f, "frame="); split(f[2], c, "[, ]"); x = c[1]; y = c[2]; next }
     /^window [0-9]* "(Announceview|Entryview)" / {
         split($0, f, "frame="); split(f[2], c, "[, ]")
         sub(/frame=[^ ]* /, "")
         print $0 " at +" (c[1] - x) ",+" (c[2] - y) " size " (c[3] - c[1]) " x " (c[4] - c[2]); next }
     /^window [0-9]* "" BubbleWindow / { next }
     { print }' report |
sed -e 's/^describe \([A-Za-z]*\) \("[^"]*"\) .* label=/\1 \2 label=/' -e 's/ divider=[^ ]*//'
ls "$p"
cat "$p/Smith, John"
for a in title firstname lastname name; do "$bin/catattr" "META:$a" "$p/Nolast" 2>&1 | sed "s|$p/||"; done
"$bin/catattr" META:name "$p/Mr John Smith" | sed "s|$p/||"
"$bin/catattr" META:name "$p/Max" 2>&1 | sed "s|$p/||"
