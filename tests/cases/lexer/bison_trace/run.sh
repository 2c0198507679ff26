# -infolevel bison traces the parser on standard error.
"$QEL" -infolevel bison prog.qel 2>&1 >/dev/null | grep -m 1 -e '^Starting parse$'
"$QEL" -infolevel bison prog.qel 2>&1 >/dev/null | grep -c -e '^Reducing stack by rule' | awk '{ print ($1 > 0) ? "reductions traced" : "no reductions" }'
"$QEL" -infolevel bison prog.qel 2>/dev/null
