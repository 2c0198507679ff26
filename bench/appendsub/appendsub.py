# A text built by appending what a function returns, a += f(i), n times.
# The work is done in a function: CPython appends in place only to a local.
import sys


def f(i):
    if i % 2 == 0:
        return "ab"
    return "c"


def build(n):
    a = ""
    for i in range(1, n + 1):
        a += f(i)
    return len(a)


print(build(int(sys.argv[1]) if len(sys.argv) > 1 else 40000))
