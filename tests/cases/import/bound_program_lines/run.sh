# Lines in a bound program are the lines of the files it was bound from:
# the main program's and each library's count from their own first line,
# also after the program's own import statements, which do nothing there.
for program in prog prog2; do
    "$QEL" $program.qel 2>&1
    echo "status $?"
    "$QEL" -bind app $program.qel 2>/dev/null || echo "bind failed"
    ./app 2>&1
    echo "status $?"
done
