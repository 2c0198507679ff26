REM Sieve of Eratosthenes over a two-million-element array.
n = 2000000
DIM flags(n)
count = 0
FOR i = 2 TO n
  IF flags(i) = 0 THEN
    count = count + 1
    IF i * i <= n THEN
      FOR j = i * i TO n STEP i
        flags(j) = 1
      NEXT j
    END IF
  END IF
NEXT i
PRINT count
SYSTEM
