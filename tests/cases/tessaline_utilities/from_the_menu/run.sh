# The main program's Utilities menu starts the utilities as new copies of
# itself: NameSwitcher with the Person file shown (the copy shows it at
# once), ZudIvudezOrarez with nothing more (the copy asks its first
# question), Rozazodur with no file open (the copy shows its instructions).
# Each copy plays the script named by "copies" and writes its own report.
bin=$(dirname "$QEL")
export HOME="$PWD/home"
mkdir -p "$HOME/people"
: > "$HOME/people/Jo Bloggs"
"$bin/settype" -t application/x-person -- "$HOME/people/Jo Bloggs"
"$bin/addattr" META:firstname "Jo" "$HOME/people/Jo Bloggs"
"$bin/addattr" META:lastname "Bloggs" "$HOME/people/Jo Bloggs"
"$bin/addattr" META:name "Jo Bloggs" "$HOME/people/Jo Bloggs"
# The copies run in the background: wait for their last line.
copy_report() {
    tries=0
    while ! grep -q "^end of the copy" report2 2>/dev/null && [ $tries -lt 400 ]; do sleep 0.05; tries=$((tries + 1)); done
    sed "s/ frame=[^ ]*//" report2
    rm -f report2
}
for run in ns npw ad; do
    QEL_TEST_AGENT=$run "$bin/tessaline"
    echo "$run: exit status $?"
    copy_report
done
