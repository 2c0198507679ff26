# lpr answering a non-zero status, or no lpr at all: the error names the
# temporary file, which stays on disk, and the program stops.
mkdir stub tmp
printf '#!/bin/sh\nexit 3\n' > stub/lpr
chmod +x stub/lpr
export TMPDIR="$PWD/tmp"
PATH="$PWD/stub:$PATH" "$QEL" prog.qel 2>err
echo "status $?"
sed "s|$TMPDIR/qelprint-......|TEMP|" err
echo "jobs kept: $(ls tmp | wc -l)"
rm -f tmp/*
PATH=/nonexistent "$QEL" prog.qel 2>err
echo "status $?"
sed "s|$TMPDIR/qelprint-......|TEMP|" err
echo "jobs kept: $(ls tmp | wc -l)"
