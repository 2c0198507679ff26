# A text of n characters hashed one character at a time.
import sys


def main(n):
    s = ""
    for i in range(n // 10):
        s += "qel hashes"
    h = 0
    for i in range(len(s)):
        h = (h * 31 + ord(s[i])) % 1000003
    return h


print(main(int(sys.argv[1]) if len(sys.argv) > 1 else 200000))
