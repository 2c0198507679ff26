# Sieve of Eratosthenes over a two-million-element array.
n = 2000000
flags = [0] * (n + 1)
count = 0
for i in range(2, n + 1):
    if flags[i] == 0:
        count = count + 1
        if i * i <= n:
            for j in range(i * i, n + 1, i):
                flags[j] = 1
print(count)
