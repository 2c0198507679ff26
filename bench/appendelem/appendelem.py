# A text built by appending list elements, t += a[k], n times. The work
# is done in a function: CPython appends in place only to a local.
import sys


def build(n):
    a = [str(k * 11) for k in range(10)]
    t = ""
    for i in range(1, n + 1):
        t += a[i % 10]
    return len(t)


print(build(int(sys.argv[1]) if len(sys.argv) > 1 else 100000))
