-- String building with str$ and slicing with mid$.
local total = 0
for r = 1, 5000 do
  local s = ""
  for i = 1, 100 do
    s = s .. tostring(r * i)
  end
  for k = 1, #s - 3, 7 do
    total = total + tonumber(string.sub(s, k, k + 2))
  end
end
print(total)
