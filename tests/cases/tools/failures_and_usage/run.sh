# Each tool answers a file that is missing with a message and a status that
# is not 0, a wrong command line with its usage text on standard error and
# status 2, and -h with the usage text on standard output and status 0. A
# write that fails (a value too large for the file system) leaves the old
# value as it was.
bin=$(dirname "$QEL")
for tool in catattr addattr rmattr settype query; do
    "$bin/$tool" >/dev/null 2>err; echo "$tool alone: $? $(head -n 1 err)"
    "$bin/$tool" -h >out 2>err; echo "$tool -h: $? $(head -n 1 out) [$(cat err)]"
    "$bin/$tool" -q a b c >/dev/null 2>err; echo "$tool -q: $? $(head -n 1 err)"
done
"$bin/catattr" A missing; echo "catattr missing: $?"
"$bin/addattr" A v missing; echo "addattr missing: $?"
"$bin/rmattr" A missing; echo "rmattr missing: $?"
"$bin/settype" -t text/plain missing; echo "settype missing: $?"
"$bin/addattr" -t int A 1 missing; echo "addattr int: $?"
"$bin/settype" -t; echo "settype -t: $?"
"$bin/query" '(A=="x"'; echo "query bad: $?"
"$bin/query" 'A="x"'; echo "query bad: $?"
echo "-- a failed write keeps the old value"
: > f
"$bin/addattr" A old f
big=$(head -c 1000000 /dev/zero | tr '\0' x)
if "$bin/addattr" A "$big" f 2>/dev/null; then
    test "$("$bin/catattr" A f | cut -d: -f3-)" = " $big" && echo "kept"
else
    "$bin/catattr" A f | cut -d: -f3- | sed "s/^ old$/kept/"
fi
