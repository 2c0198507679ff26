# addattr stores every value exactly as one argument, whatever it holds, and
# catattr prints it after two fields that hold no ":", so that
# `cut -d: -f3-` keeps a one-line value whole; a value of several lines goes
# on over the following lines unchanged. An existing value is replaced.
bin=$(dirname "$QEL")
: > person
show() {
    "$bin/addattr" -t string -- META:note "$1" person || echo "addattr failed: $?"
    printf '[%s]\n' "$("$bin/catattr" -- META:note person | cut -d: -f3-)"
}
show "it's \"quoted\""
show '$HOME and $(echo run) and `echo run`'
show '  blanks  around  '
show '-x leading dash'
show '--'
show 'a:b: c :d'
show 'semi; rm -f person & | >out'
show ''
test -e out && echo "out was made"
echo "-- several lines"
"$bin/addattr" -- META:notes "$(printf 'first: one\nsecond : two\n\nlast')" person
"$bin/catattr" META:notes person
echo "-- replaced in place"
"$bin/addattr" -t string META:notes "new" person
"$bin/catattr" META:notes person
echo "-- mime type"
"$bin/addattr" -t mime META:kind "text/plain" person
"$bin/catattr" META:kind person
echo "-- several files"
: > other
"$bin/addattr" META:group friends person other
"$bin/catattr" META:group person other
