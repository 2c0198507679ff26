# Counted loop over an arithmetic expression.
n = 3000000
s = 0.0
for i in range(1, n + 1):
    s = s + (i * 2 + 1) / (i + 1)
print(int(s))
