# The whole update wizard: its two steps with their download and check
# windows, the virus alarm, the 114 error windows that share the id "a1",
# "Aus" with its "Sorry" button, five apologies, and "Close all windows",
# which leaves the main window alone. Close requests of the windows other
# than "1" and the main window are collected and ignored.
QEL_TEST_AGENT=agent "$(dirname "$QEL")/skarvo"
echo "exit status $?"
# Which widget has the focus depends on when the window manager activates a
# window; these cases do not check it.
sed "s/ focused\$//" report
