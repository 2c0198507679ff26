# A chosen path longer than any fixed buffer comes back whole: seven folders
# of 190 characters make a path of more than 1348 bytes.
part=$(printf 'd%.0s' $(seq 190))
deep=.
for i in 1 2 3 4 5 6 7; do deep="$deep/$part"; done
mkdir -p "$deep" && echo data > "$deep/chosen.txt"
{
    echo "wait-panel open"
    echo "answer-panel $deep/chosen.txt"
    echo "wait-panel save"
    echo "answer-panel $deep/saved.txt"
} > agent
QEL_TEST_AGENT=agent "$QEL" prog.qel
