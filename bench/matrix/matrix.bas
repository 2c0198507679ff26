REM 120x120 matrix multiply in two-dimensional arrays.
n = 120
DIM a(n, n), b(n, n), c(n, n)
FOR i = 1 TO n
  FOR j = 1 TO n
    a(i, j) = i + j
    b(i, j) = i - j
  NEXT j
NEXT i
FOR i = 1 TO n
  FOR j = 1 TO n
    s = 0
    FOR k = 1 TO n
      s = s + a(i, k) * b(k, j)
    NEXT k
    c(i, j) = s
  NEXT j
NEXT i
total = 0
FOR i = 1 TO n
  FOR j = 1 TO n
    total = total + c(i, j)
  NEXT j
NEXT i
PRINT total
SYSTEM
