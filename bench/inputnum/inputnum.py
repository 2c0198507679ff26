# n numbers from 0 to 999 written to a file, five to a line, then read back
# one by one; the result is their sum.
import sys
n = int(sys.argv[1]) if len(sys.argv) > 1 else 200000
f = open("inputnum.txt", "w")
for i in range(1, n + 1, 5):
    print(i % 1000, (i + 1) % 1000, (i + 2) % 1000, (i + 3) % 1000, (i + 4) % 1000, file=f)
f.close()
f = open("inputnum.txt")
total = 0
for line in f:
    for word in line.split():
        total += int(word)
f.close()
print(total)
