# Imports that fail: each names its cause, then the import's text is a
# syntax error and nothing runs.
try() {
    printf '%s\n' "$1" > prog.qel
    echo "[$1]"
    "$QEL" -librarypath nolib prog.qel 2>&1
    echo "status $?"
}
try 'import missing'
try 'import lib.x'
try 'import main'
try 'import twice
import twice'
try 'import first
import twice'
try 'import c1'
try 'import broken'
