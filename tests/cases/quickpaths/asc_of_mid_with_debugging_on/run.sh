# With debugging on from the start, mid$ and the asc of its result each run
# as a command of their own and show in the trace.
"$QEL" -infolevel debug prog.qel 2>err
echo "status $?"
grep "executing 'FUNCTION'" err
