-- Deep recursion: a function that adds up 1 to n (modulo 1000003) by
-- calling itself n levels deep, done ten times.
local function total(k)
  if k == 0 then return 0 end
  return (k + total(k - 1)) % 1000003
end
local n = tonumber(arg[1]) or 10000
local s = 0
for r = 1, 10 do
  s = s + total(n)
end
print(s)
