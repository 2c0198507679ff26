-- A text built by appending array elements; Lua's strings cannot grow, so
-- the pieces are collected in a table and joined once.
local n = tonumber(arg[1]) or 100000
local a = {}
for k = 0, 9 do a[k] = tostring(k * 11) end
local t = {}
for i = 1, n do
  t[#t + 1] = a[i % 10]
end
print(#table.concat(t))
