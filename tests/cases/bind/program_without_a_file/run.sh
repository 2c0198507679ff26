# Only a program file can be bound: not one typed at the terminal, and not
# text given with -execute, even when a file named "command line" exists.
printf 'bind "app"\n\n' | "$QEL" >/dev/null 2>err
echo "status $?"
sed 's/ in [^:]*, line [0-9]*//' err
printf 'print "from the file"\n' > "command line"
"$QEL" -bind app -execute 'print 1' 2>err
echo "status $?"
sed -e "s|$QEL|QEL|g" -e "s/ in [^:]*, line [0-9]*//" err
test -e app || echo "nothing written"
