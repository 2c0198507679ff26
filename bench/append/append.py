# A text built by appending, as s = s + piece and t += a + b (Python copies
# the whole of t at every step for t = t + a + b).
import sys
n = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
a = "c"
b = "d"
s = ""
t = ""
for i in range(1, n + 1):
    s = s + "ab"
    t += a + b
print(len(s) + len(t))
