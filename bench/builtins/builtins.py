# A loop of built-in calls: %, abs, min and int in a sum.
import sys
n = int(sys.argv[1]) if len(sys.argv) > 1 else 500000
s = 0
for i in range(1, n + 1):
    s = s + (i * 3 + 7) % 11 + abs(i % 7 - 3) + min(i % 5, 2) + int(i / 3) - int((i - 1) / 3)
print(s)
