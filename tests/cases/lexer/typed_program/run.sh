# A program typed at the terminal (no file, no -execute) ends at its first
# empty line; a line of blanks does not end it, nor does an empty line inside
# an imported library.
printf 'print "out: 1"\n   \nimport lib\nprint "out: 2"\n\nprint "out: never"\n' | "$QEL" | grep '^out:'
