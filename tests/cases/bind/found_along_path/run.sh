# Started by a name that only the last PATH element holds, the interpreter
# finds itself there.  A bound file of that name in the current folder is
# what the name finds next time, and it is shown in messages, but neither
# run nor copied: the interpreter reads its own bytes.
mkdir bin
ln -s "$QEL" bin/qelx
PATH="$PATH:$PWD/bin"
qelx -bind app prog.qel 2>&1 | sed -e "s|$PWD|CASE|g" -e "s/ in [^:]*, line [0-9]*//"
./app
cp app qelx
qelx -execute 'print "interpreter"'
qelx -bind app2 prog.qel 2>&1 | sed "s/ in [^:]*, line [0-9]*//"
cmp -s app app2 && echo "same bound file"
