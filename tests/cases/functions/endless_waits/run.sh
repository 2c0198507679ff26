# WAIT, PAUSE and SLEEP with an infinite time: no conversion the language
# leaves undefined (the sanitizer build would stop at it), and no end but
# the interrupt.
for statement in wait pause sleep; do
  "$QEL" prog.qel $statement >out 2>err
  echo "== $statement: status $?"
  cat out
  sed "s/ in prog.qel, line [0-9]*//" err
done
