# ZizodivAzaze: the window at a random place of fixed size, the countries
# shown as "<none>" until a Person is dropped, the three buttons disabled
# until then. A country is written only when it differs from the one shown:
# the field's initial text, an empty field, the country already shown,
# "<none>" for a missing one and a text typed and entered in the field (even
# one that reads like a button) write nothing, so the first Person's file is
# never changed (its change time stays). The second Person gets a new work
# and home country, then both at once. Each click that writes nothing is
# followed by drops of the two files: a drop is handled only after the
# clicks before it.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
export HOME="$PWD/home"
mkdir -p "$HOME/people"
: > "$HOME/people/Jean Dupont"
person_attributes "$HOME/people/Jean Dupont" name "Jean Dupont" country France
: > "$HOME/people/Ann Lee"
person_attributes "$HOME/people/Ann Lee" name "Ann Lee" country "UK" wcountry "Ireland"
: > "$HOME/people/plain"
before=$(stat -c %z "$HOME/people/Jean Dupont")
QEL_TEST_AGENT=agent "$bin/tessaline" ca
echo "exit status $?"
sed -n "s/^window 0 \"Mainview\" QelWindow \(title=\"[^\"]*\"\) frame=\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\) .*\(limits=[^ ]*\).*/\2 \3 \4 \5 \6 \1/p" report |
while read -r x y x2 y2 limits title; do
    if [ "$x" = "$y" ] && [ "$x" -ge 25 ] && [ "$x" -le 324 ]; then echo "$title placed"; else echo "$title at $x,$y"; fi
    echo "size $((x2 - x)) x $((y2 - y)) $limits"
done
sed -e '/^window 0 "Mainview" QelWindow/d' -e 's/^describe \([A-Za-z]*\) \("[^"]*"\) .* label=/\1 \2 label=/' report
test "$before" = "$(stat -c %z "$HOME/people/Jean Dupont")" && echo "Jean Dupont unchanged"
cd "$HOME/people"
for f in "Jean Dupont" "Ann Lee"; do
    for a in country wcountry; do "$bin/catattr" "META:$a" "$f" 2>&1; done
done
