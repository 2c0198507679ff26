-- A character walk with a one-character substring.
local n = tonumber(arg[1]) or 100000
local s = "abcde"
while #s < n do
  s = s .. s
end
s = string.sub(s, 1, n)
local found = 0
for i = 1, #s do
  if string.sub(s, i, i) == "c" then found = found + 1 end
end
print(found)
