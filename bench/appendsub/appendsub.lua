-- A text built by appending what a function returns; the pieces are
-- collected in a table and joined once.
local n = tonumber(arg[1]) or 40000
local function f(i)
  if i % 2 == 0 then return "ab" end
  return "c"
end
local a = {}
for i = 1, n do
  a[#a + 1] = f(i)
end
print(#table.concat(a))
