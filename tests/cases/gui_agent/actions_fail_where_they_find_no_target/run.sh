# Each script aims one action at a view of the wrong kind (or at an item that
# has nothing to act on): the agent fails at once with a message, status 70,
# instead of passing by doing nothing. The last script shows that a comment
# line holds anything, unpaired quotes included.
while read -r action; do
    printf 'timeout 3\nwait-view ready\n%s\nclose w\n' "$action" > script
    QEL_TEST_AGENT=script "$QEL" prog.qel > /dev/null 2> errors < /dev/null
    echo "$? $(grep 'qel test agent' errors)"
done <<'TABLE'
click-item t Leaf
doubleclick-item cb x
click-tree l a
doubleclick-tree cb x
expand t Leaf
collapse t Leaf
click-row l Name a
click-header t Name
columns b
rows l Name
slide b 5
click-tab l 0
text-type f x
text-caret b 0
# it's "unpaired, and so is this: "
TABLE
