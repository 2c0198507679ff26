# Status 141 is 128 + SIGPIPE.
{ "$QEL" prog.qel 2> err; echo "status $?" > status.txt; } | head -n 2
cat status.txt err
{ "$QEL" poke.qel 2> err; echo "status $?" > status.txt; } | head -n 1
cat status.txt err
