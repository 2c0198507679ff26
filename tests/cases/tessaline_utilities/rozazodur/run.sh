# Rozazodur: the window at a random place (x = y, from 25 to 324) of fixed
# size, the drop view with its pattern, the instructions, Copy disabled. A
# file that is not a Person file gets the Person check's alert and changes
# nothing; a Person shows its address lines (only those with a value) and
# Copy puts them on the clipboard. Started with a file, it shows that file
# at once, without the Person check.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
# The window's frame: "placed" when its corner is inside the range.
placement() {
    sed -n "s/^window 0 \"Mainview\" QelWindow \(title=\"[^\"]*\"\) frame=\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\) .*\(limits=[^ ]*\).*/\2 \3 \4 \5 \6 \1/p" report |
    while read -r x y x2 y2 limits title; do
        if [ "$x" = "$y" ] && [ "$x" -ge "$1" ] && [ "$x" -le "$2" ]; then echo "$title placed"; else echo "$title at $x,$y"; fi
        echo "size $((x2 - x)) x $((y2 - y)) $limits"
    done
    sed -i "/^window 0 \"Mainview\" QelWindow/d" report
}
export HOME="$PWD/home"
mkdir -p "$HOME/people"
: > "$HOME/people/Jane Doe"
person_attributes "$HOME/people/Jane Doe" name "Jane Doe" company "ACME" address "1 Road" state "" city "Town" zip "12345" country "Nowhere" email "jane@x.org"
: > "$HOME/people/not a person"
"$bin/addattr" -t string -- META:name "Not Checked" "$HOME/people/not a person"
"$bin/addattr" -t string -- META:city "Elsewhere" "$HOME/people/not a person"
QEL_TEST_AGENT=agent "$bin/tessaline" ad
echo "exit status $?"
placement 25 324
cat report
rm report
QEL_TEST_AGENT=started "$bin/tessaline" AD "$HOME/people/not a person"
echo "exit status $?"
cat report
