PRINT "hello" : SYSTEM
