# A program with five libraries: the bound file compiles every one of them
# from its payload, also when the import stack is smaller than that.
"$QEL" -bind app prog.qel 2>/dev/null || echo "bind failed"
./app
echo "status $?"
