-- Counted loop over an arithmetic expression.
local n = 3000000
local s = 0.0
for i = 1, n do
  s = s + (i * 2 + 1) / (i + 1)
end
print(math.floor(s))
