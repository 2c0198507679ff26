# Every tree-box, column-box and sort statement stops the program while no
# window is open; COLUMNBOX GET$ and COUNT answer "" and 0 without one.
while IFS= read -r statement; do
    "$QEL" -execute "$statement" >out.txt 2>err.txt
    echo "$? $(head -n 1 err.txt) | $statement"
done <<'LIST'
treebox 10,10 to 100,100, "t", 1, "main"
treebox add "t", "x"
treebox add "t", "x", "y", 1
treebox clear "t"
treebox remove "t", "x"
treebox sort "t"
listbox sort "l"
columnbox 10,10 to 100,100, "c", 1, "main"
columnbox column "c", "Name", 10, 50, ""
columnbox add "c", "Name", "x"
columnbox add "c", "Name", 0, "x"
columnbox clear "c"
columnbox remove "c", 0
columnbox select "c", 0
columnbox colour "c", "selection-active", 1, 2, 3
LIST
"$QEL" -execute 'a$ = columnbox get$ "c", "Name", 0 : print "[", a$, "] ", columnbox count "c"'
echo $?
