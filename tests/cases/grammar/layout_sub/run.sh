# The commands each statement compiles to, in order, as the "creating" trace of
# information level debug lists them (BREAK and CONTINUE find their targets
# by these markers, so the layout is exact).
layout() {
    printf '%s\n' "$1" > prog.qel
    echo "[$1]"
    "$QEL" -check -i d prog.qel 2>&1 >/dev/null |
        sed -n 's/^---Debug[^:]*: creating //p' | sed 's/ t\[.*\]b$//; s/ *$//'
}
layout 'sub f(n, s$, a(), b$())
local l, m$, la(2), lb$(3)
static t
return n
end sub'
layout 'export sub g$()
return "x"
end sub'
layout 'gosub 10
10 return'
layout 'sub h()
goto 20
20 label inside
end sub'
