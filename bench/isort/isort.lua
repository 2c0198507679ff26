-- Insertion sort of n pseudo-random numbers, the inner loop's condition
-- joined with "and".
local n = tonumber(arg[1]) or 1000
local a = {}
local x = 12345
for i = 1, n do
  x = (x * 1103 + 12345) % 65536
  a[i] = x
end
for i = 2, n do
  local v = a[i]
  local j = i - 1
  while j >= 1 and a[j] > v do
    a[j + 1] = a[j]
    j = j - 1
  end
  a[j + 1] = v
end
local s = 0
for i = 1, n, 10 do
  s = (s + i * a[i]) % 1000003
end
print(s)
