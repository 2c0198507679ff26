REM Counted loop over an arithmetic expression.
n = 3000000
s = 0
FOR i = 1 TO n
  s = s + (i * 2 + 1) / (i + 1)
NEXT i
PRINT INT(s)
SYSTEM
