# While the attributes are read, the splash window shows in the middle of
# the screen, bordered, titled "Libtessaline splash", with the empty id; of
# its three flag settings each replaces the one before, so Not-Minimizable
# stays. A copy of the program beside a
# catattr of ours that waits for the agent before it reads the first
# attribute of the list (the agent writes a screenshot into a named pipe)
# holds the splash open; the program finds the tools beside itself first.
bin=$(dirname "$QEL")
export HOME="$PWD/home"
mkdir -p "$HOME/people" app
: > "$HOME/people/Slow"
"$bin/settype" -t application/x-person -- "$HOME/people/Slow"
"$bin/addattr" META:name "Slow Reader" "$HOME/people/Slow"
cp "$bin/tessaline" app/
mkfifo release
cat > app/catattr <<STUB
#!/bin/sh
if [ "\$2" = META:address ]; then cat "$PWD/release" > /dev/null; fi
exec "$bin/catattr" "\$@"
STUB
chmod +x app/catattr
# The tooltip bubble shows whenever the pointer rests on a control long
# enough: its window is left out of the dumps.
QEL_TEST_AGENT=agent app/tessaline
echo "exit status $?"
sed -e "/^window [0-9]* \"\" BubbleWindow /d" -e "s/ focused\$//" -e "s/^describe BListView \"detailbox\" .* items=/items=/" report
