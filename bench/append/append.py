# A text built by appending, as s = s + piece and t += a + b. The work is
# done in a function: CPython appends in place only to a local variable
# (and copies the whole text at every step of t = t + a + b).
import sys


def build(n):
    a = "c"
    b = "d"
    s = ""
    t = ""
    for i in range(1, n + 1):
        s = s + "ab"
        t += a + b
    return len(s) + len(t)


print(build(int(sys.argv[1]) if len(sys.argv) > 1 else 100000))
