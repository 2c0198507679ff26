# The prolog is scaled so that the larger relative side of the logical
# window fills 505.44 by 702 points; a ratio of exactly 0.72 is not above
# the threshold and takes the height.
for size in "100 100" "200 100" "72 100" "100 300"; do
  set -- $size
  echo "== $1 x $2"
  "$QEL" -execute "poke \"winwidth\", $1 : poke \"winheight\", $2 : open printer \"p.ps\" : close printer"
  grep -e '^%%BoundingBox' -e '^/DO' -e 'setlinewidth$' p.ps
  gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=bbox p.ps 2>&1 | grep '^%%BoundingBox'
done
