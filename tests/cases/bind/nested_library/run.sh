# util imports strings: in the bound file each library is compiled under its
# own name, so util's subroutines after its import are still util's.
"$QEL" prog.qel
"$QEL" -bind app prog.qel 2>/dev/null || echo "bind failed"
./app
echo "status $?"
