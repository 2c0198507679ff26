# The commands each statement compiles to, in order, as the "creating" trace of
# information level debug lists them (BREAK and CONTINUE find their targets
# by these markers, so the layout is exact).
layout() {
    printf '%s\n' "$1" > prog.qel
    echo "[$1]"
    "$QEL" -check -i d prog.qel 2>&1 >/dev/null |
        sed -n 's/^---Debug[^:]*: creating //p' | sed 's/ t\[.*\]b$//; s/ *$//'
}
layout 'switch a
case 1: b = 1
case "x"
default
b = 2
end switch'
layout 'switch a$: end switch'
layout 'sub f()
switch 1
case 1: return
case 2: return 5
end switch
end sub'
