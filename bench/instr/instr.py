# Counting the places of "ab" with find from the place after the last one.
import sys
n = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
s = "xyzab"
while len(s) < n:
    s = s + s
s = s[:n]
found = 0
p = s.find("ab")
while p >= 0:
    found = found + 1
    p = s.find("ab", p + 1)
print(found)
