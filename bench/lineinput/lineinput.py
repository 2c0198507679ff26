# n lines written to a file, then read back one by one; the result is the
# length of all the lines read.
import sys
n = int(sys.argv[1]) if len(sys.argv) > 1 else 200000
f = open("lineinput.txt", "w")
for i in range(1, n + 1):
    print("line number", i, file=f)
f.close()
f = open("lineinput.txt")
total = 0
for i in range(n):
    a = f.readline().rstrip("\n")
    total += len(a)
f.close()
print(total)
