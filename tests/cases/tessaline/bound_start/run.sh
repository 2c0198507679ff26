# The bound deliverable as it starts: the window of fixed size, the image
# box, the list with the help text, the six buttons of which only Quit is
# enabled, the program's radio buttons with People chosen, the menus; the
# program text begins with its own first line. A first word that is no
# utility word ("Ad" is none: only all upper or all lower case are) runs the
# main program too. The close button quits with the thanks in the list.
bin=$(dirname "$QEL")
tl="$bin/tessaline"
# Control sizes follow the fonts: only those shipped with the tests.
export FONTCONFIG_FILE="$bin/tests/fonts.conf"
test -x "$tl" || echo "no executable $tl"
length=$(tail -c 38 "$tl" | head -c 8 | sed "s/^0*//")
# The payload: the utilities' library first, then the program itself.
tail -c $((length + 47)) "$tl" | sed -n "1,/^import __END_OF_IMPORT$/p" | grep -a "^import "
tail -c $((length + 47)) "$tl" | sed -n '/^import __END_OF_IMPORT$/{n;p;q;}'
# The tooltip bubble shows whenever the pointer rests on a control long
# enough: its window is left out of the dumps.
QEL_TEST_AGENT=agent "$tl" Ad /no/such/file
echo "exit status $?"
sed -e "/^window [0-9]* \"\" BubbleWindow /d" -e "s/ focused\$//" -e "s/^describe BListView \"detailbox\" .* items=\(\"[^\"]*\",\"[^\"]*\",\).*\(,\"END OF HELP\" selected=.*\)/items=\1...\2/" report
