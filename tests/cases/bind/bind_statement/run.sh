# BIND writes the running program into a file that runs it; inside that
# bound program BIND is refused (its libraries are no files that could be
# read again) and stops the program.
"$QEL" prog.qel
echo "status $?"
./app word 2>err
echo "status $?"
sed 's/ in [^:]*, line [0-9]*//' err
test -e again || echo "nothing written"
