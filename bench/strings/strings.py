# String building with str$ and slicing with mid$.
total = 0
for r in range(1, 5001):
    s = ""
    for i in range(1, 101):
        s = s + str(r * i)
    for k in range(1, len(s) - 3 + 1, 7):
        total = total + int(s[k - 1:k + 2])
print(total)
