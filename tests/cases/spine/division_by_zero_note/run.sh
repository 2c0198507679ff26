"$QEL" -i n prog.qel 2>&1 | grep -v "compilation time"
