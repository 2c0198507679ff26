# The length line has eight digits: a payload of 100000000 bytes or more is
# refused before anything is written.
printf 'print 1\n' > big.qel
truncate -s 99999963 big.qel
"$QEL" -bind app big.qel 2>&1 | grep -o -e 'program and.*' -e 'could not bind.*' | sed "s|$QEL|QEL|g"
echo "files: $(ls -A | grep -c -e '^app' -e 'bind-')"
