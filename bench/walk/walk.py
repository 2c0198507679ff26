# A character walk with a one-character slice.
import sys
n = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
s = "abcde"
while len(s) < n:
    s = s + s
s = s[:n]
found = 0
for i in range(1, len(s) + 1):
    if s[i - 1:i] == "c":
        found = found + 1
print(found)
