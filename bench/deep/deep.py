# Deep recursion: a function that adds up 1 to n (modulo 1000003) by
# calling itself n levels deep, done ten times.
import sys

sys.setrecursionlimit(10000000)


def total(k):
    if k == 0:
        return 0
    return (k + total(k - 1)) % 1000003


n = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
s = 0
for r in range(10):
    s = s + total(n)
print(s)
