# A folder named like a library is no library: the search goes on to the
# library folder, and where that holds a folder too, the import fails with
# the usual message.
mkdir -p util.qel lib/util.qel other lib/other.qel
printf 'print "util from the library folder"\n' > other/util.qel
printf 'import util\nprint "not reached"\n' > prog.qel
"$QEL" -librarypath lib prog.qel
echo "status $?"
"$QEL" -librarypath other prog.qel
echo "status $?"
