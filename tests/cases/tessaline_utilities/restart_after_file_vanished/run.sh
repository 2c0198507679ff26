# ZizodivAzaze and NameSwitcher check the file before they write: when it
# has been removed meanwhile, the alert comes, the program starts a new
# copy of itself by its own path with its own utility word (the new copy
# shows the utility's window), and ends. The removal happens between two
# screenshots that the agent writes into named pipes: the helper reads the
# first, removes the file, and only then reads the second. The new copy
# plays the script "second" and ends.
bin=$(dirname "$QEL")
export HOME="$PWD/home"
mkdir -p "$HOME/people"
cat > second <<'AGENT'
output report2
wait-window Mainview
dump-windows
grab Mainview copied
close Mainview
AGENT
for word in ca ns; do
    : > "$HOME/people/Gone"
    "$bin/settype" -t application/x-person -- "$HOME/people/Gone"
    "$bin/addattr" META:firstname "Soon" "$HOME/people/Gone"
    "$bin/addattr" META:lastname "Gone" "$HOME/people/Gone"
    rm -f removed gone copied report report2
    mkfifo removed gone copied
    (
        cat removed > /dev/null
        rm "$HOME/people/Gone"
        cat gone > /dev/null
    ) &
    QEL_TEST_AGENT=$word "$bin/tessaline" $word
    echo "$word: exit status $?"
    cat report
    cat copied > /dev/null
    wait
    sed "s/ frame=.*//" report2
done
