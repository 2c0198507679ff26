-- A table grown one element at a time.
local n = tonumber(arg[1]) or 10000
local a = {}
for i = 1, n do
  a[i] = i % 1000
end
local sum = 0
for i = 1, n do
  sum = sum + a[i]
end
print(sum)
