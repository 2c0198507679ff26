"$QEL" prog.qel 2>/dev/null
echo "status $?" >> out
cat f out
