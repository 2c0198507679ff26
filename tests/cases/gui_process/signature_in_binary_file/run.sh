# The signature is searched in the bytes read, NUL bytes and all, and a file
# that ends early or is no regular file gives the default without a word.
printf 'ab\000\000cd MIMETYPE "x/after-nul"' > nul.bin
"$QEL" nul.bin 2>/dev/null | head -n 1
printf 'MIMETYPE' > short.bin
echo "short: $("$QEL" short.bin 2>/dev/null | head -n 1)"
mkdir folder
echo "folder: $("$QEL" folder 2>/dev/null | head -n 1)"
