-- Ackermann's function ack(3, 5), computed n times; the results added up.
local function ack(m, k)
  if m == 0 then return k + 1 end
  if k == 0 then return ack(m - 1, 1) end
  return ack(m - 1, ack(m, k - 1))
end
local n = tonumber(arg[1]) or 10
local s = 0
for i = 1, n do
  s = s + ack(3, 5)
end
print(s)
