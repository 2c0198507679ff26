# peek$("directory") is the folder that holds the interpreter's executable.
answer=$("$QEL" -execute 'print peek$("directory")')
if [ "$answer" = "$(dirname "$(readlink -f "$QEL")")" ]; then echo same; else echo "got '$answer'"; fi
