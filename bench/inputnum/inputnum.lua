-- n numbers from 0 to 999 written to a file, five to a line, then read back
-- one by one; the result is their sum.
local n = tonumber(arg[1]) or 200000
local f = io.open("inputnum.txt", "w")
for i = 1, n, 5 do
  f:write(i % 1000, " ", (i + 1) % 1000, " ", (i + 2) % 1000, " ", (i + 3) % 1000, " ", (i + 4) % 1000, "\n")
end
f:close()
f = io.open("inputnum.txt", "r")
local total = 0
for i = 1, n do
  total = total + f:read("n")
end
f:close()
print(total)
