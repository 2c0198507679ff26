# A scan from a folder whose name holds blanks, quotes and shell syntax: the
# scan script runs, and nothing of the name is run as a command.
app=$(dirname "$QEL")
folder="odd folder; touch made-by-semicolon \$(touch made-by-dollar) \`touch made-by-backquote\` 'quote' \"double\" & touch made-by-ampersand"
mkdir "$folder"
cp "$app/skarvo" "$folder/skarvo"
cp -R "$app/files" "$folder/files"
QEL_TEST_AGENT=agent "$folder/skarvo"
echo "exit status $?"
# Which widget has the focus depends on when the window manager activates a
# window; these cases do not check it.
sed "s/ focused\$//" report
ls -A "$folder" | sort
ls -A | grep made-by
