# One click on an entry window's button goes on, also when the field left
# by that click reports its text in the same poll; a typed text that reads
# like the button's entry never counts as a click. "No, Exit", clicked
# straight after typing, ends the wizard at once.
bin=$(dirname "$QEL")
export HOME="$PWD/home"
mkdir -p "$HOME/people"
QEL_TEST_AGENT=agent "$bin/tessaline" npw
echo "exit status $?"
cat report
ls -A "$HOME/people"
