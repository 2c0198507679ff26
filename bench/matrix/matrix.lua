-- 120x120 matrix multiply in two-dimensional arrays.
local n = 120
local a, b, c = {}, {}, {}
for i = 0, n do
  a[i], b[i], c[i] = {}, {}, {}
  for j = 0, n do
    a[i][j], b[i][j], c[i][j] = 0, 0, 0
  end
end
for i = 1, n do
  for j = 1, n do
    a[i][j] = i + j
    b[i][j] = i - j
  end
end
for i = 1, n do
  for j = 1, n do
    local s = 0
    for k = 1, n do
      s = s + a[i][k] * b[k][j]
    end
    c[i][j] = s
  end
end
local total = 0
for i = 1, n do
  for j = 1, n do
    total = total + c[i][j]
  end
end
print(total)
