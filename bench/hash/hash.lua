-- A text of n characters hashed one character at a time.
local n = tonumber(arg[1]) or 200000
local s = {}
for i = 1, n // 10 do s[#s + 1] = "qel hashes" end
s = table.concat(s)
local h = 0
for i = 1, #s do
  h = (h * 31 + string.byte(s, i)) % 1000003
end
print(h)
