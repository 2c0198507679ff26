# Text that cannot be written (a full disk) stops the program with the
# stream's error and status 1, on the console as on a numbered stream;
# nothing is lost in silence. One program per line: its text is given with
# -execute, its standard output goes to /dev/full.
while IFS= read -r prog; do
  echo "== $prog"
  "$QEL" -execute "$prog" >/dev/full 2>err
  echo "status $?"
  cat err
done <<'PROGRAMS'
print "x"
a$ = "0123456789" : for i = 1 to 14 : a$ = a$ + a$ : next i : print a$
poke "stdout", "x"
beep
open #1, "/dev/full", "w" : print #1 "x" : close #1 : print "not reached"
open #1, "/dev/full", "w" : print #1 "x"
PROGRAMS
