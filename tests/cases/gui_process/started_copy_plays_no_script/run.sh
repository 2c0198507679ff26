export QEL
exec "$QEL" prog.qel
