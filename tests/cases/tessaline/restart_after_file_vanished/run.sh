# The Person file shown is removed; Refresh then gives the file check's
# alert, and the program starts a new copy of itself by its own path and
# ends. The removal happens between two screenshots that the agent writes
# into named pipes: the helper below reads the first, removes the file, and
# only then reads the second, so the agent goes on once the file is gone.
# The new copy plays the script "second": it starts afresh, with the help
# text, and ends.
bin=$(dirname "$QEL")
export HOME="$PWD/home"
mkdir -p "$HOME/people"
: > "$HOME/people/Gone"
"$bin/settype" -t application/x-person -- "$HOME/people/Gone"
"$bin/addattr" META:name "Soon Gone" "$HOME/people/Gone"
mkfifo removed gone copied
cat > second <<'AGENT'
output report2
wait-view detailbox
expect detailbox "\"END OF HELP\" selected="
dump-windows
echo end of the new copy
grab Mainview copied
quit
AGENT
(
    cat removed > /dev/null
    rm "$HOME/people/Gone"
    cat gone > /dev/null
) &
QEL_TEST_AGENT=first "$bin/tessaline"
echo "exit status $?"
cat report
cat copied > /dev/null
sed "s/ frame=.*//" report2
