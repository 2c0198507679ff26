# A text of n characters reversed one character at a time; the result
# counts the places where the reversed text has an "a".
import sys


def main(n):
    t = ""
    for i in range(n // 5):
        t += "abcde"
    r = ""
    for k in range(len(t), 0, -1):
        r += t[k - 1]
    c = 0
    for k in range(5, len(r) + 1, 5):
        if r[k - 1] == "a":
            c = c + 1
    return c


print(main(int(sys.argv[1]) if len(sys.argv) > 1 else 100000))
