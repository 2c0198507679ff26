# With a window open getbit$ answers "" and passes both corners through the
# window-origin transform, which the debug trace shows: in a 100 by 100
# window (10,20) is (90,80) from the right bottom, (60,70) from the centre
# and stays (10,20) from the left top.
for origin in rb cc lt; do
  echo "== $origin"
  "$QEL" -infolevel debug -execute "window open 0,0 to 100,100, \"w\", \"t\" : poke \"windoworigin\", \"$origin\" : a$ = getbit\$(10,20 to 10,20) : print \"[\" + a$ + \"]\" : exit" >out 2>err
  grep -o 'transforming.*' err
  cat out
done
