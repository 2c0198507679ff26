# Insertion sort of n pseudo-random numbers, the inner loop's condition
# joined with "and".
import sys


def main(n):
    a = [0] * (n + 1)
    x = 12345
    for i in range(1, n + 1):
        x = (x * 1103 + 12345) % 65536
        a[i] = x
    for i in range(2, n + 1):
        v = a[i]
        j = i - 1
        while j >= 1 and a[j] > v:
            a[j + 1] = a[j]
            j = j - 1
        a[j + 1] = v
    s = 0
    for i in range(1, n + 1, 10):
        s = (s + i * a[i]) % 1000003
    return s


print(main(int(sys.argv[1]) if len(sys.argv) > 1 else 1000))
