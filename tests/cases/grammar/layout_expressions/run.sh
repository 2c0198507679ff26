# The commands each statement compiles to, in order, as the "creating" trace of
# information level debug lists them (BREAK and CONTINUE find their targets
# by these markers, so the layout is exact).
layout() {
    printf '%s\n' "$1" > prog.qel
    echo "[$1]"
    "$QEL" -check -i d prog.qel 2>&1 >/dev/null |
        sed -n 's/^---Debug[^:]*: creating //p' | sed 's/ t\[.*\]b$//; s/ *$//'
}
layout 'x = a and b or not c'
layout 'x = -a + b * c ^ 2'
layout 'x = a$ < b$'
layout 'f(1, "s")'
layout 'x = f(1) + g$(2) = h$()'
layout 'a(1, 2) = 3: b$(1) = "s"'
layout 'mid$(a$, 2, 3) = "x": mid$(b$(1), 2) = "y": left$(c$, 1) = "z": right$(d$, 1) = "w"'
layout 'execute("f", 1): x = execute("g", "a"): execute$("h$"): y$ = execute$("k$")'
layout 'x = token(s$, t$()) + split(s$, t$(), ",") + arraydim(n()) + arraysize(t$(), 1)'
layout 'x$ = token$(a$) + split$(b$(1), ",") + inkey$ + inkey$(2)'
layout 'dim a(3), b$(2, 2)'
