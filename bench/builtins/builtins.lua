-- A loop of built-in calls: %, math.abs, math.min and math.floor in a sum.
local n = tonumber(arg[1]) or 500000
local abs, min, floor = math.abs, math.min, math.floor
local s = 0
for i = 1, n do
  s = s + (i * 3 + 7) % 11 + abs(i % 7 - 3) + min(i % 5, 2) + floor(i / 3) - floor((i - 1) / 3)
end
print(s)
