# A program file that is a folder is reported like any file that does not
# open, not by the scanner's read failure.
mkdir folder
"$QEL" folder
echo "status $?"
"$QEL" .
echo "status $?"
