# A token longer than a file's scanner buffer stops the process; the same
# token in -execute text and in COMPILE text is scanned whole.
long=$(awk 'BEGIN { for (i = 0; i < 20000; i++) printf "a" }')
printf 'x$ = "%s": print len(x$)\n' "$long" > long.qel
"$QEL" long.qel
echo "file: status $?"
"$QEL" -execute "x\$ = \"$long\": print len(x\$)"
echo "execute: status $?"
cat > compiled.qel <<PROGRAM
a\$ = "sub long()" + chr\$(10) + "x\$ = " + chr\$(34)
for i = 1 to 20000: a\$ = a\$ + "b": next i
compile a\$ + chr\$(34) + chr\$(10) + "print len(x\$)" + chr\$(10) + "end sub"
long()
PROGRAM
"$QEL" compiled.qel
echo "compile: status $?"
