# The file's type is the attribute BEOS:TYPE, set by settype; rmattr removes
# an attribute; the name field of catattr's line has any ":" and line break
# replaced by "_", so it never adds a field; a missing attribute prints
# nothing on standard output, a message on standard error and status 1.
bin=$(dirname "$QEL")
name=$(printf 'odd: name\nhere')
: > "$name"
"$bin/settype" -t application/x-person -- "$name"
"$bin/catattr" BEOS:TYPE "$name"
"$bin/catattr" BEOS:TYPE "$name" | cut -d: -f3-
getfattr --only-values -n user.BEOS:TYPE -- "$name"; echo
"$bin/settype" -t text/plain "$name"
"$bin/catattr" BEOS:TYPE "$name"
: > plain
"$bin/addattr" META:a 1 plain
"$bin/rmattr" -- META:a plain; echo "rmattr $?"
"$bin/catattr" META:a plain 2>&1; echo "catattr $?"
"$bin/rmattr" META:a plain 2>&1; echo "rmattr again $?"
echo "-- the same name as in user.* of the file system"
setfattr -n user.META:email -v me@example.org -- "$name"
"$bin/catattr" META:email "$name" | cut -d: -f3-
