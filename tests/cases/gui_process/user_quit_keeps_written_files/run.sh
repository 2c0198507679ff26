"$QEL" prog.qel
echo "status $?"
cat f
