# The end of the program inside a block: the innermost block reports what is
# missing, with its counter and the line of the block of its kind opened
# last; IMPORT and SUB inside a block report the open block.
compile() {
    printf '%s\n' "$1" > prog.qel
    echo "[$1]"
    "$QEL" prog.qel 2>&1
    echo "status $?"
}
# Compiles only (-check), for programs that are accepted.
check() {
    printf '%s\n' "$1" > prog.qel
    echo "[$1]"
    "$QEL" -check prog.qel 2>&1
    echo "status $?"
}
compile 'for i = 1 to 2
for j = 1 to 3
print'
compile 'if 1 then
print 1'
compile 'if 1 then print 1
print 2'
compile 'while (1)
if 1 then
endif'
compile 'repeat
print'
compile 'do
do
loop'
compile 'sub f()
print'
compile 'for i = 1 to 2
while (1)
print'
compile 'if 1 then
if 0 then
print 2
endif
sub f()
end sub
endif
print "ran"'
compile 'print 1
print 2
print 3
print 4
do
import inner
loop'
compile 'switch 1
case 1
for i = 1 to 2'
compile 'do
break
loop
break'
check 'switch 1
case 1
continue
end switch'
compile 'continue'
compile 'for i = 1 to 2
next j'
compile 'for i = 1 to 2
for j = 1 to 2
next
next i
print "matched"'
compile 'static s'
compile 'return 5'
compile 'sub f()
sub g()
end sub
end sub'
