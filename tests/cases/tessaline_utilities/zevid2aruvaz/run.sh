# Zevid2Aruvaz: a Person file for every sender of the mail under the home
# folder (files of type text/x-email whose MAIL:from holds an "@"), in the
# folder Zevid2Aruvaz of the home: the display name between the first two
# double quotes (the whole text without them), the address between "<" and
# ">" (the whole text without them), no last letter lost. A "/" in a name
# becomes "-"; the names "" and ".." make no file; a file already there is
# left as it was; names with quotes, "$(...)" or a leading "-" are taken as
# they are and run nothing. The list of mail is a private temporary file,
# removed at the end. Both folders are shown in the file manager (a
# stand-in for xdg-open records its arguments), then the alert, and the
# program ends. A home without mail gets the same, with no Person made.
bin=$(dirname "$QEL")
mail() {
    f="$HOME/mail/$1"
    : > "$f"
    "$bin/settype" -t "${3:-text/x-email}" -- "$f"
    "$bin/addattr" -t string -- MAIL:from "$2" "$f"
}
export HOME="$PWD/home" TMPDIR="$PWD/tmp"
mkdir -p "$HOME/mail" "$HOME/people" "$HOME/Zevid2Aruvaz" tmp calls
mail 1 '"Ann Smith" <ann@x.org>'
mail 2 'bob@y.org'
mail 3 '"A/B Person" <ab@z.org>'
mail 4 'Carl Jones <carl@w.org>'
mail 5 '"Dee" dee@v.org'
mail 6 '"Eve" <eve@u.org>'
mail 7 '".." <dots@x.org>'
mail 8 '"" <empty@x.org>'
mail 9 '"Nobody" <nobody>'
mail 10 '"Plain" <plain@x.org>' text/plain
mail 11 "\"O'Brien \$(touch pwned)\" <ob@x.org>"
mail 12 '"-dash" <-dash@x.org>'
printf 'keep me\n' > "$HOME/Zevid2Aruvaz/Eve"
"$bin/addattr" -t string -- META:email "old@u.org" "$HOME/Zevid2Aruvaz/Eve"
export PATH="$PWD/stubs:$PATH" STUB_CALLS="$PWD/calls"
QEL_TEST_AGENT=agent "$bin/tessaline" e2p
echo "exit status $?"
cat report
tries=0
while [ "$(ls calls | wc -l)" -lt 2 ] && [ $tries -lt 200 ]; do sleep 0.05; tries=$((tries + 1)); done
cat calls/* | sed "s|$PWD|.|g" | sort
cd "$HOME/Zevid2Aruvaz"
for f in *; do
    echo "-- $f"
    for a in BEOS:TYPE META:name META:email; do "$bin/catattr" "$a" "./$f" 2>&1 | cut -d: -f3-; done
done
cat Eve
cd ../..
ls tmp
test -e pwned && echo "a name ran a command"
rm -f report calls/*
export HOME="$PWD/empty"
mkdir -p "$HOME"
QEL_TEST_AGENT=agent "$bin/tessaline" E2P
echo "exit status $?"
cat report
tries=0
while [ "$(ls calls | wc -l)" -lt 2 ] && [ $tries -lt 200 ]; do sleep 0.05; tries=$((tries + 1)); done
cat calls/* | sed "s|$PWD|.|g" | sort
ls -A empty empty/Zevid2Aruvaz tmp
