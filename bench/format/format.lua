-- n numbers formatted with a format; the result adds up the lengths of the
-- texts and prints the last one.
local n = tonumber(arg[1]) or 100000
local total = 0
local f = ""
for i = 1, n do
  f = string.format("%10.3f", i / 7)
  total = total + #f
end
print(total .. " " .. f)
