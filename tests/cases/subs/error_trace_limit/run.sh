# Up to 30 active calls the trace shows each of them; one more, and one
# call is left out between the 15 innermost and the 15 outermost.
for depth in 29 30 31 32; do
  "$QEL" prog.qel $depth 2>err
  echo "$depth calls: status $?, $(grep -c 'called in' err) shown, $(grep 'left out' err)"
done
