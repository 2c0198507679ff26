# Standard output and standard error in one file: the program's text comes
# out in order, before every message, also when a command or a subroutine
# runs within the items of one PRINT.
for p in error_inside_print command_inside_print nested_print; do
  echo "== $p"
  "$QEL" $p.qel > out 2>&1
  echo "status $?"
  cat out
done
