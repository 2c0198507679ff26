# Lines count on after an import where they stopped, and inside the library
# from its own first line; messages name the file being compiled or run.
"$QEL" prog.qel 2>&1
echo "status $?"
"$QEL" prog2.qel 2>&1
echo "status $?"
