# The bound file may not replace a file the bind reads: the program, its
# libraries or the interpreter, named as given or by another name of the
# same file.  Every one is refused and kept.  (A copy of the interpreter
# does the binding, so that a fault cannot hit the binary under test.)
cp "$QEL" qel
ln -s qel qel-link
cp t.qel t.orig
cp lib.qel lib.orig
for target in t.qel ./t.qel lib.qel ./qel qel qel-link; do
  echo "== $target"
  ./qel -bind "$target" t.qel 2>&1 | sed 's/ in [^:]*, line [0-9]*//'
done
cmp t.qel t.orig && cmp lib.qel lib.orig && cmp qel "$QEL" && echo "all kept"
echo "temporary files: $(ls -A | grep -c 'bind-')"
