REM Recursive fibonacci through a user subroutine.
REM Multi-line FUNCTION and SUB parameters do not work in this interpreter,
REM so the subroutine is a GOSUB that keeps its own stack of arguments and
REM partial results: r = fib(n).
DIM sn(100), sr(100)
sp = 0
n = 30
GOSUB 1000
PRINT r
SYSTEM
1000 IF n < 2 THEN
  r = n
  RETURN
END IF
sp = sp + 1
sn(sp) = n
n = n - 1
GOSUB 1000
sr(sp) = r
n = sn(sp) - 2
GOSUB 1000
r = sr(sp) + r
sp = sp - 1
RETURN
