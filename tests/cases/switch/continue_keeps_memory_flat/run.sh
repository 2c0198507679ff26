# Freed blocks must really be freed for the measurement, also under the
# address sanitizer.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=1"
export ASAN_OPTIONS
sed 's/COUNT/1000/' loop.qel > small.qel
sed 's/COUNT/1000000/' loop.qel > big.qel
python3 - "$QEL" <<'EOF'
import resource, subprocess, sys
qel = sys.argv[1]
def peak(prog, count):
    out = subprocess.run([qel, prog], stdout=subprocess.PIPE, check=True).stdout
    if out != b"%d\n" % count:
        sys.exit("unexpected output %r" % out)
    return resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
small = peak("small.qel", 1000)
big = peak("big.qel", 1000000)
print("flat" if big - small < 16 * 1024 else "grew from %d to %d kB" % (small, big))
EOF
