# Every drawing statement, DRAW IMAGE and SVG stop the program while no
# window is open.
while IFS= read -r statement; do
    "$QEL" -execute "$statement" >out.txt 2>err.txt
    echo "$? $(head -n 1 err.txt) | $statement"
done <<'LIST'
draw text 10,10, "x", "w"
draw rect 0,0 to 10,10, "w"
draw flush "w"
draw dot 1,1, "w"
draw line 0,0 to 10,10, "w"
draw circle 5,5, 3, "w"
draw ellipse 5,5, 3, 2, "w"
draw curve 0,0, 1,1, 2,2, 3,3, "w"
draw set "DejaVu Sans, Book, 12", "w"
draw set 1, "HighSolidFill"
button image 0,0, "b", "a.png", "b.png", "c.png", "w"
checkbox image 0,0, "c", "a.png", "b.png", "c.png", "d.png", 1, "w"
print draw image 0,0, "a.png", "w"
print svg 0,0 to 10,10, "a.svg", "w"
LIST
