# A file written and never closed holds every line printed to it, however
# the program ends: at its end, by ERROR, by EXIT, by an interrupt it
# catches (a fatal error) and by one it does not. (Where the loop was
# interrupted varies: the position of the messages is left out.)
for how in end error exit caught signal; do
  rm -f f out
  "$QEL" prog.qel $how >out 2>err &
  pid=$!
  if [ $how = caught ] || [ $how = signal ]; then
    # The program says when it has written the file and loops.
    until grep -q ready out; do sleep 0.05; done
    kill -INT $pid
  fi
  wait $pid
  echo "== $how: status $?"
  cat f
  echo
  sed "s/ in prog.qel, line [0-9]*//" err
done
