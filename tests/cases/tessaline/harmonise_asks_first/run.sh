# Harmonise never overwrites a file: the name without " CHANGE-ME" is taken
# by another Person, so it asks; "Keep both" leaves both files as they were,
# and a second Harmonise, answered "Replace it", renames. The Surgeon
# comment, deleted, empties the file's data and keeps its attributes. A
# consistent Person gets "NO INCOMPATIBILITIES DETECTED!".
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
export HOME="$PWD/home"
mkdir -p "$HOME/people"
printf 'Surgeon wrote this\n' > "$HOME/people/Bob Roe CHANGE-ME"
person_attributes "$HOME/people/Bob Roe CHANGE-ME" name "Bob" firstname Bob lastname CHANGE-ME city Oslo
: > "$HOME/people/Bob Roe"
person_attributes "$HOME/people/Bob Roe" name "The other Bob Roe"
: > "$HOME/people/Clean"
person_attributes "$HOME/people/Clean" name "Clean Person" firstname Clean lastname Person cell 1 cphone 1
QEL_TEST_AGENT=agent "$bin/tessaline"
echo "exit status $?"
sed -e "s/^describe BListView \"detailbox\" .* items=/items=/" report
cd "$HOME/people"
ls
for f in *; do
    printf '%s: %s bytes, %s' "$f" "$(wc -c < "$f")" "$("$bin/catattr" META:name "$f")"
    echo
done
"$bin/catattr" META:lastname "Bob Roe"
