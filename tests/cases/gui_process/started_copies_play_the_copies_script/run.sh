export QEL
"$QEL" prog.qel
cat out.txt
