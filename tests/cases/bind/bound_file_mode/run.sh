# The bound file gets the interpreter's permissions under the umask, also
# when it replaces a file that was not executable.
umask 027
"$QEL" -bind app prog.qel 2>/dev/null
stat -c %a app
printf 'earlier\n' > app2
chmod 600 app2
"$QEL" -bind app2 prog.qel 2>/dev/null
stat -c %a app2
./app2
