-- A text of n characters reversed one character at a time; Lua's strings
-- cannot grow, so the pieces are collected in a table and joined once.
local n = tonumber(arg[1]) or 100000
local t = {}
for i = 1, n // 5 do t[#t + 1] = "abcde" end
t = table.concat(t)
local r = {}
for k = #t, 1, -1 do
  r[#r + 1] = string.sub(t, k, k)
end
r = table.concat(r)
local c = 0
for k = 5, #r, 5 do
  if string.sub(r, k, k) == "a" then c = c + 1 end
end
print(c)
