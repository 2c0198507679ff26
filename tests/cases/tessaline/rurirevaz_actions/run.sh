# The Rurirevaz's associated actions and Export, with stand-ins for the
# programs first on PATH recording their arguments: the address opened as a
# letter in the word processor (xdg-open) and in the text editor (replaced
# by TESSALINE_TEXT_EDITOR), mail to the home address and the notes as a
# mail body (xdg-email), the home web site (xdg-open); a missing work
# address, and a URL starting with "-", get an alert and start nothing.
# The exported files hold the copy text, have the type text/plain, and
# values with quotes and "$" reach the programs unchanged.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
export HOME="$PWD/home"
mkdir -p "$HOME/people" letters calls
person "$HOME/people/Ann Full" \
    name "Ann O'Full" address "1 Main St" city Springfield zip 12345 \
    email "ann@home.example" url 'http://home.example/?a=1&b=$HOME' url2 "-x.example" \
    notes "$(printf 'Dear Ann,\nit'"'"'s $HOME and `id`; -x')"
export PATH="$PWD/stubs:$PATH" STUB_CALLS="$PWD/calls"
export TESSALINE_TEXT_EDITOR="myeditor --new-window"
QEL_TEST_AGENT=agent "$bin/tessaline"
echo "exit status $?"
sed -e "s/^describe BListView \"detailbox\" .* items=/items=/" report
# The programs run in the background: wait for their records.
tries=0
while [ "$(ls calls | wc -l)" -lt 6 ] && [ $tries -lt 200 ]; do sleep 0.05; tries=$((tries + 1)); done
cat calls/* | sed "s|$PWD|.|g" | sort
for f in letters/*; do
    echo "-- $f: $("$bin/catattr" BEOS:TYPE "$f" | cut -d: -f3-)"
    cat "$f"
done
