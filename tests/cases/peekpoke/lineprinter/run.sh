# POKE #n on the line-printer stream goes through the print command's pipe.
PATH="$(pwd):$PATH" "$QEL" prog.qel
echo "status $?"
od -c printed.txt
