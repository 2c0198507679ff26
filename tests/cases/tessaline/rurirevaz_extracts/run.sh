# The Rurirevaz's eight extracts of a Person with spouse and assistant, each
# shown and copied, with the state of "Associated actions"; for a Person
# without spouse, assistant, home or work city the extracts say so and the
# button is disabled. Leaving it by "Exit Rurirevaz" brings the normal list
# back; a drop while in it leaves it too.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
export HOME="$PWD/home"
mkdir -p "$HOME/people"
person "$HOME/people/Ann Full" \
    name "Ann Full" lastname Full nickname Annie title Dr birthday 1970-01-02 spouse Bob \
    anniversary 1999-09-09 children "Cy, Di" group Friends address "1 Main St" \
    address2 "Flat 2" city Springfield state IL zip 12345 country USA hphone 555-1 \
    fax 555-4 cell 555-2 email ann@home.example email2 ann@work.example \
    url http://home.example url2 http://work.example aim annaim icq 123 \
    position Boss company "ACME: Ltd" waddress "9 Work Rd" waddress2 "Floor 3" \
    wcity Shelbyville wstate IN wzip 54321 wcountry Canada wphone 555-5 wfax 555-7 \
    wcphone 555-6 assist Carl assistphone 555-9 \
    notes "$(printf 'Line one\n\nLine: three')"
person "$HOME/people/Bare" name "Bare Person" hphone 1
# The tooltip bubble shows whenever the pointer rests on a control long
# enough: its window is left out of the dumps.
QEL_TEST_AGENT=agent "$bin/tessaline"
echo "exit status $?"
sed -e "/^window [0-9]* \"\" BubbleWindow /d" -e "s/^describe BListView \"detailbox\" .* items=\"RURIREVAZ - Instructions\",\"================\",\"COPY and EXPORT work as usual. These \",\"instructions will not be copied or saved\",\"with your selection. HELP is disabled in\",\"the Rurirevaz view.\",\"-*\",*/instructions, then /" \
    -e "s/^describe BListView \"detailbox\" .* items=/items=/" \
    -e "s/^describe BButton \"Xassoc_\" .* value=0/Xassoc_/" \
    -e "s/^describe BRadioButton \"RB_people\" .* value=\([01]\)\( disabled\)*.*/RB_people value=\1\2/" \
    -e "s/^window 0 \"Mainview\" QelWindow \(title=\"[^\"]*\"\).*/\1/" report
