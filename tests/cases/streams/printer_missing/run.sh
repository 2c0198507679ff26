mkdir empty
PATH="$PWD/empty" "$QEL" prog.qel 2> err
echo "status $?"
cat err
