-- A text built by appending; Lua's strings are immutable, so the pieces
-- are collected in a table and joined once, as Lua programs do.
local n = tonumber(arg[1]) or 100000
local a, b = "c", "d"
local s, t = {}, {}
for i = 1, n do
  s[#s + 1] = "ab"
  t[#t + 1] = a .. b
end
s = table.concat(s)
t = table.concat(t)
print(#s + #t)
