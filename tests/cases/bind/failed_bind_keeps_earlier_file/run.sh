# The library goes away before BIND reads it: the bind fails, the program
# stops, and the file that was there before is neither truncated nor lost,
# nor is a temporary file left beside it.
printf 'earlier file\n' > app
"$QEL" prog.qel
echo "status $?"
cat app
echo "temporary files: $(ls -A | grep -c 'bind-')"
