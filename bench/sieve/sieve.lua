-- Sieve of Eratosthenes over a two-million-element array.
local n = 2000000
local flags = {}
for i = 0, n do
  flags[i] = 0
end
local count = 0
for i = 2, n do
  if flags[i] == 0 then
    count = count + 1
    if i * i <= n then
      for j = i * i, n, i do
        flags[j] = 1
      end
    end
  end
end
print(count)
