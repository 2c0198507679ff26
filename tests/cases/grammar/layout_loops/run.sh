# The commands each loop compiles to, in order, as the "creating" trace of
# information level debug lists them (BREAK and CONTINUE find their targets
# by these markers, so the layout is exact).
layout() {
    printf '%s\n' "$1" > prog.qel
    echo "[$1]"
    "$QEL" -check -i d prog.qel 2>&1 >/dev/null |
        sed -n 's/^---Debug[^:]*: creating //p' | sed 's/ t\[.*\]b$//; s/ *$//'
}
layout 'for i = 1 to 3 step 2: next i'
layout 'for k = 1 to 2: next'
layout 'while (1) wend'
layout 'repeat
until (0)'
layout 'do
break
continue
loop'
