# Harmonise: the cellphone numbers differ (Mr Peeps' value, which starts with
# "-" and holds quotes and "$", is kept for both),
# the ICQ numbers agree, the position is only in the other attribute (Mr
# Peeps' empty value is written, as an empty value); the first name
# CHANGE-ME gives first, last and full name from the file name, which loses
# its " CHANGE-ME"; the file's text (a Surgeon comment) is moved into the
# empty notes. The attributes afterwards, as catattr prints them.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
export HOME="$PWD/home"
mkdir -p "$HOME/people"
printf 'A comment by Surgeon, with "quotes" and $(sh) in it\nand a second line\n' > "$HOME/people/Jane Doe CHANGE-ME"
person_attributes "$HOME/people/Jane Doe CHANGE-ME" name "J. Doe" firstname CHANGE-ME lastname Doe \
    cell "-111 'q' \$(x)" cphone 222 icq 5 icquin 5 wposition Chief
# The tooltip bubble shows whenever the pointer rests on a control long
# enough: its window is left out of the dumps.
QEL_TEST_AGENT=agent "$bin/tessaline"
echo "exit status $?"
sed -e "/^window [0-9]* \"\" BubbleWindow /d" -e "s/^describe BListView \"detailbox\" .* items=/items=/" \
    -e "s/^window 0 \"Mainview\" QelWindow \(title=\"[^\"]*\"\).*/\1/" report
ls "$HOME/people"
cd "$HOME/people"
for a in cell cphone icq icquin position wposition firstname lastname name notes; do
    "$bin/catattr" "META:$a" "Jane Doe" 2>&1
done
