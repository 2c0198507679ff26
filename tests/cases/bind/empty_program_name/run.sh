# Started with an empty program name (argv[0] ""), the interpreter takes
# its own file for its path: not a folder of PATH, which the empty name
# appended to each element would give. It runs programs and binds them,
# the messages naming that file.
cp "$QEL" qel
real=$(realpath qel)
start() { PATH="$PWD:/usr/bin:/bin" perl -e 'my $program = shift; exec { $program } "", @ARGV or die' "$@"; }
start ./qel t.qel
start ./qel -bind app t.qel 2>&1 | sed "s|$real|QEL|g; s/ in [^:]*, line [0-9]*//"
./app
start ./qel -bind "$real" t.qel 2>&1 | sed "s|$real|QEL|g; s/ in [^:]*, line [0-9]*//"
