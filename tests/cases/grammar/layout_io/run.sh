# The commands each statement compiles to, in order, as the "creating" trace of
# information level debug lists them (BREAK and CONTINUE find their targets
# by these markers, so the layout is exact).
layout() {
    printf '%s\n' "$1" > prog.qel
    echo "[$1]"
    "$QEL" -check -i d prog.qel 2>&1 >/dev/null |
        sed -n 's/^---Debug[^:]*: creating //p' | sed 's/ t\[.*\]b$//; s/ *$//'
}
layout 'print'
layout 'print 1, "a";'
layout 'print #f, x using "##.#", y using ("#", ".,"),'
layout 'print reverse at(1, 2) "x"'
layout 'print at(1, 2) reverse "x"'
layout 'print at(1, 2) colour("red", "blue") "x"'
layout 'print colour("red") at(1, 2) "x"'
layout 'input a, b$(1)'
layout 'input at(1, 2) "name? " n$'
layout 'line input #(s + 1) l$, m'
layout 'open #1, "f", "r": open 2, "g": open #3, printer'
layout 'open "f" for reading as #4: open "g" for writing as 5'
layout 'x = open(printer) + open("f") + open("f", "w") + open(#1, printer) + open(1, "f") + open(#1, "f", "a")'
layout 'open printer: open printer "x.ps": close printer'
layout 'close #1: seek #1, 0: seek 1, 2, "end": x = eof(1) + tell(#2) + peek(#3)'
layout 'read a, b$, c(1), d$(2)'
layout 'data 1, -2.5, +3, "s"'
layout 'poke "a", "b": poke "c", 1: poke #1, "x": poke 2, 65'
layout 'restore: restore here'
layout 'on x goto a, 10: on y gosub b'
layout 'exit: exit 3: end'
