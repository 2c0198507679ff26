# n lines written to a file, a text and a number each.
import sys
n = int(sys.argv[1]) if len(sys.argv) > 1 else 200000
f = open("printfile.txt", "w")
for i in range(1, n + 1):
    print("line", i, file=f)
size = f.tell()
f.close()
print(size)
