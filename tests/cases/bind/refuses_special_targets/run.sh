# -bind onto a pipe, onto a symbolic link to a pipe and onto a file with a
# second hard link: each is refused and left untouched, and no temporary file
# is left behind. The copy of qel made here runs the -bind.
cp "$QEL" qel
mkfifo pipe
ln -s pipe pipe-link
printf 'earlier file\n' > first
ln first second
for target in pipe pipe-link second; do
  echo "== $target"
  ./qel -bind "$target" t.qel 2>&1 | sed 's/ in [^:]*, line [0-9]*//'
done
[ -p pipe ] && [ -L pipe-link ] && echo "pipe kept"
[ "$(stat -c %h first)" = 2 ] && [ first -ef second ] && cat second
echo "temporary files: $(ls -A | grep -c 'bind-')"
