# Started unbound, the program takes its files from the current folder, not
# from the folder of the interpreter (which holds the build's own files/). The
# program text is the payload of the bound skarvo without its import lines.
app=$(dirname "$QEL")
length=$(tail -c 38 "$app/skarvo" | head -c 8 | sed "s/^0*//")
mkdir program work
tail -c $((length + 47)) "$app/skarvo" | head -c "$length" | tail -c +38 > program/skarvo.qel
cp -R "$app/files" work/files
printf '#!/bin/sh\necho "scan.sh of the current folder"\n' > work/files/scan.sh
chmod +x work/files/scan.sh
cd work
QEL_TEST_AGENT=../agent "$QEL" ../program/skarvo.qel
echo "exit status $?"
# The focus depends on when a window is activated: not checked here.
sed "s/ focused\$//" ../report
