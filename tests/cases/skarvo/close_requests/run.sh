# Close requests of the wizard window "1" are honoured: with two of them open
# (the update button pressed twice), each request closes the first one. The
# about box serves as a barrier: once it shows, every event before it has been
# handled.
QEL_TEST_AGENT=agent "$(dirname "$QEL")/skarvo"
echo "exit status $?"
# Which widget has the focus depends on when the window manager activates a
# window; these cases do not check it.
sed "s/ focused\$//" report
