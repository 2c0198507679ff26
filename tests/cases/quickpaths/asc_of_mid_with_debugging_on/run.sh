# With debugging on from the start, mid$ and what follows it each run
# as a command of their own and show in the trace.
"$QEL" -infolevel debug prog.qel 2>err
echo "status $?"
grep -E "executing '(FUNCTION|PUSHSTR|STREQ)'" err
