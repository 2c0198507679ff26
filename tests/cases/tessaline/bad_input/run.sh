# What is not a Person file (a folder, one carrying the Person type too, a
# file without attributes) gets the alert and the list stays as it was. A Person file whose data is a picture
# shows it and has no Surgeon comment; one whose data is a broken picture
# shows none and takes its text as the comment, where a byte 13 ends a
# line as a newline does and zero bytes are dropped. Moving a comment too large
# for an attribute fails with an alert and keeps the notes as they were. A
# mail program that is missing fails in the shell, and the program goes on.
bin=$(dirname "$QEL")
. "$FIXTURES/person_files.sh"
export HOME="$PWD/home"
mkdir -p "$HOME/people/folder" "$HOME/people/typed folder"
"$bin/settype" -t application/x-person -- "$HOME/people/typed folder"
printf 'one\rtwo\r\nthree\0four' > "$HOME/people/Mixed"
: > "$HOME/people/plain"
python3 - "$HOME/people" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
rows = b"".join(b"\0" + bytes([200, 30, 30]) * 8 for _ in range(8))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
folder = sys.argv[1]
open(folder + "/Pictured", "wb").write(png)
open(folder + "/Broken", "wb").write(b"GIF89a, but not a picture\nany more\n")
open(folder + "/Long", "wb").write(b"x" * 100000 + b"\n")
PY
person_attributes "$HOME/people/Pictured" name "Pic Tured"
person_attributes "$HOME/people/Broken" name "Bro Ken"
person_attributes "$HOME/people/Mixed" name "Mix Ed"
person_attributes "$HOME/people/Long" name "Long Comment" firstname Long lastname Comment email l@example
export TESSALINE_MAIL=no-such-mail-program
QEL_TEST_AGENT=agent "$bin/tessaline" 2>err
echo "exit status $?"
grep -c "no-such-mail-program" err
sed -e "s/^describe BListView \"detailbox\" .* items=/items=/" report
cd "$HOME/people" && echo "notes: [$("$bin/catattr" META:notes Long 2>&1)]"
