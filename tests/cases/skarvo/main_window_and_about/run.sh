# The main window as it starts: its fixed size, the strip of three picture
# buttons, the background, logo and welcome lines; the about box; closing the
# main window ends the program with status 0 and without the closing prompt.
QEL_TEST_AGENT=agent "$(dirname "$QEL")/skarvo"
echo "exit status $?"
# Which widget has the focus depends on when the window manager activates a
# window; these cases do not check it.
sed "s/ focused\$//" report
