# Every piece of a poll is tested in order: the menu item Help:About shows
# the help and then the about box, Help:Help the help twice; Copy right
# after the menu's help shows the Person again and copies it. Pieces that
# are list items never act: the notes lines "Quit" and "refresh_|x" picked in
# the Rurirevaz do nothing. A dropped path holding ":" and "|" is taken
# whole, and of two files dropped at once only the first.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
export HOME="$PWD/home"
mkdir -p "$HOME/people"
person "$HOME/people/odd:name|with pipe" name "Odd One" city Paris
person "$HOME/people/Second" name "Second One"
person "$HOME/people/Third" name "Third One"
person "$HOME/people/Noted" name "Ann Noted" notes "$(printf 'first line\nQuit\nrefresh_|x\n_QuitRequested')"
# The tooltip bubble shows whenever the pointer rests on a control long
# enough: its window is left out of the dumps.
QEL_TEST_AGENT=agent "$bin/tessaline"
echo "exit status $?"
sed -e "/^window [0-9]* \"\" BubbleWindow /d" -e "s/^describe BListView \"detailbox\" .* items=/items=/" \
    -e "s/^window 0 \"Mainview\" QelWindow \(title=\"[^\"]*\"\).*/\1/" report
