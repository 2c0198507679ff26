# Binds a program that imports util, which imports strings, and shows the
# bytes that follow the interpreter's own in the bound file: the libraries in
# the order of first import, main, and the trailer with the payload length
# (the main program is padded so that the payload is 1234 bytes long).
"$QEL" -bind app prog.qel 2>/dev/null || echo "bind failed"
size=$(wc -c < "$QEL")
tail -c +$((size + 1)) app
head -c "$size" app | cmp -s - "$QEL" && echo "interpreter copied"
