# Export, and Export & Edit of the notes, ask before they replace a file
# that is there already: cancelling keeps the old file (and starts no
# editor), replacing writes the shown text over it. A new file is written
# without a question.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
export HOME="$PWD/home"
mkdir -p "$HOME/people" letters calls
person "$HOME/people/Ann" name "Ann Export" notes "Some notes"
for f in keep old notes; do printf 'old %s\n' $f > letters/$f.txt; done
export PATH="$PWD/stubs:$PATH" STUB_CALLS="$PWD/calls"
QEL_TEST_AGENT=agent "$bin/tessaline"
echo "exit status $?"
cat report
tries=0
while [ "$(ls calls | wc -l)" -lt 1 ] && [ $tries -lt 200 ]; do sleep 0.05; tries=$((tries + 1)); done
sleep 0.2
cat calls/* | sed "s|$PWD|.|g"
for f in letters/*; do echo "-- $f"; cat "$f"; done
