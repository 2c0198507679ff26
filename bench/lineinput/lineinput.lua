-- n lines written to a file, then read back one by one; the result is the
-- length of all the lines read.
local n = tonumber(arg[1]) or 200000
local f = io.open("lineinput.txt", "w")
for i = 1, n do
  f:write("line number ", i, "\n")
end
f:close()
f = io.open("lineinput.txt", "r")
local total = 0
for i = 1, n do
  local a = f:read("l")
  total = total + #a
end
f:close()
print(total)
