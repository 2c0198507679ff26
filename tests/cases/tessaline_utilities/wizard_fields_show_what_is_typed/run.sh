# Every text field of the new-Person wizard (ZudIvudezOrarez) is high
# enough for its font: a typed "Bergen" shows whole, from the top of the
# capital to the bottom of the "g", in the three fields of the common entry
# and the ten of the personal entry, whose frames the program gives 7 to 10
# pixels high. The agent types into each field and looks at its text.
bin=$(dirname "$QEL")
export HOME="$PWD/home"
mkdir -p "$HOME/people"
QEL_TEST_AGENT=agent "$bin/tessaline" npw
echo "exit status $?"
ls "$HOME/people"
cat report
