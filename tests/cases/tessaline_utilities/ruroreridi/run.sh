# RuroReridi: two drop views, the instructions on both sides, the arrow;
# Copy and Switch stay disabled until both sides hold a Person (a file that
# is no Person file gets the alert and fills no side). Copy asks first: "No"
# writes nothing; "Yes" writes every home address attribute of the left
# Person into the right one, the empty ones too (the right Person's second
# address line and state are emptied), never the name, and nothing outside
# the list. Switch swaps the sides. Started with a file, the left side shows
# it at once and takes no drops; only the right one does.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
attributes() {
    for a in name address address2 city state zip country company; do
        "$bin/catattr" "META:$a" "$HOME/people/$1" 2>&1 | sed "s|$HOME/||"
    done
}
export HOME="$PWD/home"
mkdir -p "$HOME/people"
: > "$HOME/people/Left"
person_attributes "$HOME/people/Left" name "Ann Left" address "1 Left St" city Lefton zip L1 country "Left 'land'"
: > "$HOME/people/Right"
person_attributes "$HOME/people/Right" name "Bob Right" address "2 Right Rd" address2 "Flat 3" city Righton state RS zip R2 \
    country Rightland company KeepCo
: > "$HOME/people/plain"
mkfifo answered checked
(
    cat answered > /dev/null
    echo "after No:"
    attributes Right
    cat checked > /dev/null
) > after_no &
QEL_TEST_AGENT=agent "$bin/tessaline" hm
echo "exit status $?"
sed -n 's/^window 0 "Mainview" QelWindow \(title="[^"]*"\) frame=\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\) .*\(limits=[^ ]*\).*/\2 \3 \4 \5 \6 \1/p' report |
while read -r x y x2 y2 limits title; do
    if [ "$x" = "$y" ] && [ "$x" -ge 25 ] && [ "$x" -le 324 ]; then echo "$title placed"; else echo "$title at $x,$y"; fi
    echo "size $((x2 - x)) x $((y2 - y)) $limits"
done
sed -e '/^window 0 "Mainview" QelWindow/d' -e 's/^describe \([A-Za-z]*\) \("[^"]*"\) .* label=/\1 \2 label=/' report
wait
cat after_no
echo "after Yes:"
attributes Right
rm report
QEL_TEST_AGENT=started "$bin/tessaline" hm "$HOME/people/Left"
echo "exit status $?"
sed -e 's/^describe \([A-Za-z]*\) \("[^"]*"\) .* label=/\1 \2 label=/' report
