# A file that ends in the cookie but holds no sane trailer before it runs as
# the plain interpreter after a warning; one whose last bytes are no cookie
# runs as the plain interpreter without a word.
"$QEL" -bind app prog.qel 2>/dev/null
size=$(wc -c < app)
{ head -c $((size - 38)) app; printf '0000x234'; tail -c 30 app; } > bad-digits
{ head -c $((size - 38)) app; printf '99999999'; tail -c 30 app; } > beyond-start
{ head -c $((size - 47)) app; printf '\nEND\n'; tail -c 42 app; } > bad-end
head -c $((size - 1)) app > cut
{ cat "$QEL"; printf 'rem __QuEnDlE_MaGiC_CoOkIe__\n'; } > cookie-only
chmod +x bad-digits beyond-start bad-end cut cookie-only
for file in app bad-digits beyond-start bad-end cut cookie-only; do
  echo "== $file"
  ./$file -execute 'print "plain"' 2>&1
  echo "status $?"
done
