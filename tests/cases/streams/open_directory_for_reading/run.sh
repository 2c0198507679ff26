# OPEN of a folder for reading fails like OPEN of a file that does not
# open: the function form answers 0 with error code 4 and the text, the
# statement form stops the program. Writing into a folder fails the same.
mkdir folder
cat > prog.qel <<'PROGRAM'
print open(#1, "folder", "r"), " ", peek("error"), " ", peek$("error")
print open("folder"), " ", peek("error"), " ", peek$("error")
print open(#2, "folder", "a"), " ", peek("error"), " ", peek$("error")
open "folder" for reading as #3
print "not reached"
PROGRAM
"$QEL" prog.qel
echo "status $?"
