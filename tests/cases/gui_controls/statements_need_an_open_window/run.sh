# Every control and menu statement stops the program while no window is open;
# TEXTCONTROL GET$ answers "" without one.
while IFS= read -r statement; do
    "$QEL" -execute "$statement" >out.txt 2>err.txt
    echo "$? $(head -n 1 err.txt) | $statement"
done <<'LIST'
button 10,10 to 100,30, "b", "OK", "main"
menu "File", "Quit", "Q", "main"
checkbox 10,10, "c", "Check", 1, "main"
radiobutton 10,10, "r", "Radio", 1, "main"
textcontrol 10,10 to 100,30, "t", "Label", "text", "main"
listbox 10,10 to 100,100, "l", 1, "main"
listbox clear "l"
listbox remove "l", "x"
dropbox 10,10 to 100,30, "d", "Label", "main"
item add "d", "x", "main"
text 10,10, "s", "Text", "main"
slider 10,10 to 100,30, "s", "Label", 0, 10, "main"
slider 10,10 to 100,30, "s", "Label", 0, 10, "vertical", "main"
slider label "s", "a", "b"
slider hashmarks "s", "both", 3
slider colour "s", "fillcolor", 1, 2, 3
slider set "s", 5
option set "b", "enable", "true"
option colour "b", "", 1, 2, 3
option resize "b", 1,2 to 3,4
colorcontrol 10,10, "cc", "main"
colorcontrol set "cc", 1, 2, 3
textcontrol set "t", "x"
textcontrol set "t", 1
textcontrol clear "t"
checkbox set "c", 1
radiobutton set "r", 1
LIST
"$QEL" -execute 'a$ = textcontrol get$ "t" : print "[", a$, "]"'
echo $?
