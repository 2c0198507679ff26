# Unterminated literals, lone quotes and bytes that start no token.  The
# program text is written with printf, so \NNN is an octal byte and no
# final newline is added unless written.
refuse() {
    printf "$1" > bad.qel
    "$QEL" bad.qel > out.txt 2> err.txt
    printf "[%s] status %s, output %s bytes\n" "$1" $? "$(wc -c < out.txt)"
    cat err.txt
}
refuse 'print 1\nx$ = "never closed\nprint 2\n'
refuse 'data 1, "never closed\nread a\nprint a\n'
refuse 'input "never closed a$\nprint 1\n'
refuse 'print 1\nprint "'
refuse 'x = 1 \001 2\n'
refuse 'x = 1 \000 2\n'
refuse 'print 1 "a\001b"\n'
refuse 'print 1 $\n'
refuse 'print 1 ~\n'
refuse '  # a hash after blanks is no comment\n'
refuse 'print 1\n# a comment without its newline'
refuse 'print 1\n'"'"' nor is a quote'
