# A list grown one element at a time with append.
import sys
n = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
a = [0]
for i in range(1, n + 1):
    a.append(i % 1000)
total = 0
for i in range(1, n + 1):
    total = total + a[i]
print(total)
