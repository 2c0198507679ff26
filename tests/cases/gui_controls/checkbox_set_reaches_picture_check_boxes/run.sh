# Which button holds the keyboard focus depends on when the window is
# activated, so the dump is compared without it.
QEL_TEST_AGENT=agent.txt "$QEL" prog.qel 2> dump < /dev/null
status=$?
sed 's/ focused$//' dump >&2
exit $status
