REM String building with str$ and slicing with mid$.
REM STR$ puts a blank before a positive number here; MID$ from 2 drops it.
total = 0
FOR r = 1 TO 5000
  s$ = ""
  FOR i = 1 TO 100
    s$ = s$ + MID$(STR$(r * i), 2)
  NEXT i
  FOR k = 1 TO LEN(s$) - 3 STEP 7
    total = total + VAL(MID$(s$, k, 3))
  NEXT k
NEXT r
PRINT total
SYSTEM
