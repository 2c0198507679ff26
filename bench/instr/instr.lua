-- Counting the places of "ab" with a plain find from the place after the last one.
local n = tonumber(arg[1]) or 100000
local s = "xyzab"
while #s < n do
  s = s .. s
end
s = string.sub(s, 1, n)
local found = 0
local p = string.find(s, "ab", 1, true)
while p do
  found = found + 1
  p = string.find(s, "ab", p + 1, true)
end
print(found)
