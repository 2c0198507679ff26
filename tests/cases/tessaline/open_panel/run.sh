# File > Open offers the files of ~/people; cancelled it changes nothing
# (even in the Rurirevaz, which it leaves first), a chosen Person file is
# taken as a drop is, a chosen file that is not one gets the alert.
bin=$(dirname "$QEL")
export HOME="$PWD/home"
mkdir -p "$HOME/people"
for name in One Two; do
    : > "$HOME/people/$name"
    "$bin/settype" -t application/x-person -- "$HOME/people/$name"
    "$bin/addattr" META:name "Person $name" "$HOME/people/$name"
done
: > "$HOME/people/notes.txt"
# The tooltip bubble shows whenever the pointer rests on a control long
# enough: its window is left out of the dumps.
QEL_TEST_AGENT=agent "$bin/tessaline"
echo "exit status $?"
sed -e "/^window [0-9]* \"\" BubbleWindow /d" -e "s/^describe BListView \"detailbox\" .* items=/items=/" \
    -e "s/^window 0 \"Mainview\" QelWindow \(title=\"[^\"]*\"\).*/\1/" report
