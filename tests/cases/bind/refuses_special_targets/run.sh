# The bound file would be renamed over the target: a pipe (also named by a
# symbolic link) is refused rather than replaced by a file, and so is a file
# with a second hard link, whose other name would keep the old contents.
# Each stays as it was. (A copy of the interpreter does the binding.)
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
