# The commands each IF compiles to, in order, as the "creating" trace of
# information level debug lists them (BREAK and CONTINUE find their targets
# by these markers, so the layout is exact).
layout() {
    printf '%s\n' "$1" > prog.qel
    echo "[$1]"
    "$QEL" -check -i d prog.qel 2>&1 >/dev/null |
        sed -n 's/^---Debug[^:]*: creating //p' | sed 's/ t\[.*\]b$//; s/ *$//'
}
layout 'if a then b = 1 endif'
layout 'if a then b = 1 else b = 2 endif'
layout 'if a then
b = 1
elsif c
b = 2
elseif d then
b = 3
else
b = 4
endif'
layout 'if a b = 1 : b = 2'
