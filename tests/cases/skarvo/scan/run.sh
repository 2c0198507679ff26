# A scan: the scan script's report on standard output, the banner window
# opened without a border over the two alerts' first, closed before the
# second.
QEL_TEST_AGENT=agent "$(dirname "$QEL")/skarvo"
echo "exit status $?"
# Which widget has the focus depends on when the window manager activates a
# window; these cases do not check it.
sed "s/ focused\$//" report
