mkdir bin
cat > bin/lpr <<'EOF'
#!/bin/sh
exec 0<&-
: > gone
EOF
chmod +x bin/lpr
PATH="$PWD/bin:$PATH" "$QEL" prog.qel 2> err
echo "status $?"
cat err
