# POKE "textalign" and "windoworigin" take two letters in either case and
# store them lower-cased; any other text is an error that stops the program.
"$QEL" -execute 'print peek$("textalign") + " " + peek$("windoworigin") : poke "textalign", "CT" : poke "windoworigin", "RB" : print peek$("textalign") + " " + peek$("windoworigin")'
for code in cx c ctb xt tc; do
  echo "== textalign $code"
  "$QEL" -execute "poke \"textalign\", \"$code\" : print \"not reached\"" 2>&1
  echo "status $?"
done
for code in xb lx l rbc bl; do
  echo "== windoworigin $code"
  "$QEL" -execute "poke \"windoworigin\", \"$code\" : print \"not reached\"" 2>&1
  echo "status $?"
done
