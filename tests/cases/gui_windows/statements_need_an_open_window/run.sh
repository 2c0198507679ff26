# Every window and container statement stops the program while no window is
# open, and so does WINDOW GET; WINDOW OPEN and WINDOW CLOSE need none.
while IFS= read -r statement; do
    "$QEL" -execute "$statement" >out.txt 2>err.txt
    echo "$? $(head -n 1 err.txt) | $statement"
done <<'LIST'
layout "all", "w"
window set "title", "x", "w"
window set "bgcolor", 1, 2, 3, "w"
draw set "highcolor", 1, 2, 3, "w"
window set "moveto", 1, 2, "w"
window show "w"
window hide "w"
view 0,0 to 10,10, "v", "w"
view remove "v"
view dropzone "v"
boxview 0,0 to 10,10, "b", "label", 1, "w"
tab 0,0 to 10,10, "t", "w"
tabview "p", "label", "t"
print window get "w", "width"
window close "w"
LIST
