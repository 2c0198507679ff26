-- n lines written to a file, a text and a number each.
local n = tonumber(arg[1]) or 200000
local f = io.open("printfile.txt", "w")
for i = 1, n do
  f:write("line ", i, "\n")
end
local size = f:seek()
f:close()
print(size)
