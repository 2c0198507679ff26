# The usage text: "help" and "HELP" print it on standard output and end with
# status 0, opening no window (the agent waits for one in vain and would
# fail the run with its own status); "Help" is no utility word: the main
# program runs.
bin=$(dirname "$QEL")
for word in help HELP; do
    QEL_TEST_AGENT=agent "$bin/tessaline" $word /some/file
    echo "exit status $?"
done
QEL_TEST_AGENT=main "$bin/tessaline" Help
echo "exit status $?"
cat report
