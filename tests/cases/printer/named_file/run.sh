# OPEN PRINTER with a file name writes the prolog for the default 100 by 100
# window and CLOSE PRINTER ends the one page and leaves the file in place
# (CLOSE PRINTER with no job open first does nothing).  Ghostscript reads
# the file as one empty page; the prolog's own procedures then draw a
# rectangle over the whole logical window, which fills the bounding box.
"$QEL" prog.qel
echo "status $?"
cat out.ps
gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=bbox out.ps 2>&1 | grep '^%%BoundingBox'
sed 's/^showpage$/0 0 505.44 505.44 (n) (y) RE\nshowpage/' out.ps > drawn.ps
gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=bbox drawn.ps 2>&1 | grep '^%%BoundingBox'
