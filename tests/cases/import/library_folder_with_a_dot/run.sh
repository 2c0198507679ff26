# The library folder's own "." does not keep ".qel" off the file name, with
# or without a trailing slash on the folder.
printf 'import util\n' > prog.qel
"$QEL" -librarypath libs.v2 prog.qel
"$QEL" -librarypath libs.v2/ prog.qel
mkdir ../elsewhere && cd ../elsewhere && printf 'import util\n' > prog.qel && "$QEL" -librarypath ../case/libs.v2 prog.qel
