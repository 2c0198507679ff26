# The build puts the bound skarvo and its folder files/ side by side, next to
# qel. The program is bound without libraries and starts with its own first
# line; the trailer says how long the payload is.
app=$(dirname "$QEL")
skarvo="$app/skarvo"
test -x "$skarvo" || { echo "no executable $skarvo"; exit 1; }
for name in scan.PNG scan2.PNG update.PNG update2.PNG about.PNG about2.PNG bg.PNG Logo.PNG ZAD.PNG scan.sh
do
    test -f "$app/files/$name" || echo "missing files/$name"
done
test -x "$app/files/scan.sh" || echo "files/scan.sh is not executable"

tail -c 29 "$skarvo"
length=$(tail -c 38 "$skarvo" | head -c 8 | sed "s/^0*//")
tail -c $((length + 47)) "$skarvo" | head -n 5
echo "..."
tail -c $((length + 47)) "$skarvo" | head -c "$length" | tail -n 1
tail -c 47 "$skarvo" | head -c 5
# What the scan script prints.
"$app/files/scan.sh"
