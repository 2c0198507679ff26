# Each program is refused at compile time: the first message names the
# token that could not continue the program.
refuse() {
    printf '%s\n' "$1" > bad.qel
    "$QEL" bad.qel > out.txt 2> err.txt
    status=$?
    echo "[$1] status $status, output $(wc -c < out.txt) bytes"
    head -n 1 err.txt
}
refuse 'print a; b'
refuse 'x = +1'
refuse 'a$ = 1'
refuse 'x = a + b$'
refuse 'x$ = 5'
refuse 'print 1 + "a"'
refuse 'dim a'
refuse 'foo'
refuse 'x = 1 2'
refuse 'x == 1'
refuse 'if a != b print 1'
refuse 'x = 1 '"'"' note'
refuse 'end-sub'
refuse 'origin = 1'
refuse 'print 1e'
refuse 'print 0x1f'
refuse 'print a.b.c'
refuse 'x = a.9'
refuse '10.5 print'
refuse 'print "a" "b"'
refuse 'print ,;'
refuse 'print #3 reverse "x"'
refuse 'print "x" using "#"'
refuse 'input #1, a$'
refuse 'input "p", a$'
refuse 'while a < b
wend'
refuse 'while (a) and (b)
wend'
refuse 'repeat
until a'
refuse 'next'
refuse 'case 1'
refuse 'if 1 print 1 else print 2'
refuse 'if 1 then print 1 endif endif'
refuse 'if 1 then
else
elsif 0
endif'
refuse 'switch 1 case 1
end switch'
refuse 'switch 1
default print 1
end switch'
refuse 'switch 1
default
case 2
end switch'
refuse 'switch 1
case 1'
refuse 'if 1 print 1 : if 1 then print 2'
refuse 'sub f
end sub'
refuse 'sub f(a(3))
end sub'
refuse 'sub f(a, )
end sub'
