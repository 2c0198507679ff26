# n numbers formatted with a format; the result adds up the lengths of the
# texts and prints the last one.
import sys


def main(n):
    total = 0
    f = ""
    for i in range(1, n + 1):
        f = "%10.3f" % (i / 7)
        total = total + len(f)
    return "%d %s" % (total, f)


print(main(int(sys.argv[1]) if len(sys.argv) > 1 else 100000))
