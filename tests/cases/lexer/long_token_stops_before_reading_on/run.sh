# A comment line of 2 MB comes through a pipe: the scanner stops with its
# overflow message as soon as the token fills its buffer, without reading
# the rest of the line (which would cost time growing with the square of
# its length). The writer counts what it got rid of before the pipe broke.
python3 -c '
import sys
total = 0
try:
    sys.stdout.buffer.write(b"rem ")
    while total < 2000000:
        sys.stdout.buffer.write(b"x" * 4096)
        sys.stdout.buffer.flush()
        total += 4096
except BrokenPipeError:
    pass
sys.stderr.write("whole line written\n" if total >= 2000000 else "stopped early\n")
' | "$QEL" /dev/stdin
echo "status $?"
