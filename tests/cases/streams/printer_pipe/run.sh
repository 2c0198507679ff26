mkdir bin
cat > bin/lpr <<'EOF'
#!/bin/sh
cat > printed
EOF
chmod +x bin/lpr
PATH="$PWD/bin:$PATH" "$QEL" prog.qel
echo "status $?"
tr "\n\r" "|" < printed
echo
