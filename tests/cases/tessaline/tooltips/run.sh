# Every button and the program's radio buttons have their help; the image
# box gets its hint only while the Person file's data are no picture; the
# Rurirevaz's two buttons have theirs, emptied when it is left. The bubble
# shows the colours the program gives: 216,216,216 behind black text.
bin=$(dirname "$QEL")
export FONTCONFIG_FILE="$bin/tests/fonts.conf"
export HOME="$PWD/home"
mkdir -p "$HOME/people"
: > "$HOME/people/Plain"
python3 - "$HOME/people/Pictured" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
rows = b"".join(b"\0" + bytes([20, 120, 220]) * 4 for _ in range(4))
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 2, 0, 0, 0))
                              + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
PY
for name in Plain Pictured; do
    "$bin/settype" -t application/x-person -- "$HOME/people/$name"
    "$bin/addattr" META:name "$name Person" "$HOME/people/$name"
    "$bin/addattr" META:city Oslo "$HOME/people/$name"
done
QEL_TEST_AGENT=agent "$bin/tessaline"
echo "exit status $?"
sed -e "s/ frame=[-0-9,]*//" report
