# A bound program is started like any executable; every word on its command
# line, options of the interpreter included, reaches the program (the first
# word is split at blanks as for every start).
"$QEL" -bind app prog.qel 2>err.txt
echo "bind status $?"
sed -e "s|$QEL|QEL|g" -e "s/ in [^:]*, line [0-9]*//" err.txt
./app "-x y" -i -- "a b" -bind
echo "status $?"
