# A job without a file name, or with an empty one, is a temporary file that
# CLOSE PRINTER hands to lpr and then removes; a second OPEN PRINTER finishes
# (and prints) the job before it.  The named job in between is finished but
# not printed.  The lpr stub keeps a copy of each job; the temporary folder
# has a blank and a ';' in its name, which reach lpr as one word.
mkdir stub "tmp dir;x"
cat > stub/lpr <<'STUB'
#!/bin/sh
echo "lpr got $# word(s)" >> lpr.log
printf '%s\n' "$1" >> lpr.args
cp "$1" "job$(wc -l < lpr.args).ps"
STUB
chmod +x stub/lpr
export TMPDIR="$PWD/tmp dir;x"
PATH="$PWD/stub:$PATH" "$QEL" prog.qel
echo "status $?"
cat lpr.log
sed "s|^$TMPDIR/qelprint-......\$|TEMP|" lpr.args
echo "distinct names: $(sort -u lpr.args | wc -l)"
echo "left in the temporary folder: $(ls -A "$TMPDIR" | wc -l)"
for job in job1.ps job2.ps job3.ps named.ps; do
  echo "$job: $(head -1 $job) ... $(tail -1 $job)"
  gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=bbox $job 2>&1 | grep '^%%BoundingBox'
done
