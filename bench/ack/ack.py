# Ackermann's function ack(3, 5), computed n times; the results added up.
import sys


def ack(m, k):
    if m == 0:
        return k + 1
    if k == 0:
        return ack(m - 1, 1)
    return ack(m - 1, ack(m, k - 1))


n = int(sys.argv[1]) if len(sys.argv) > 1 else 10
s = 0
for i in range(n):
    s = s + ack(3, 5)
print(s)
