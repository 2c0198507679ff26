/* io.h: what the two halves of the interpreter's text input and output
 * share.
 *
 * io.cpp owns the streams, the single output routine `onestring`, PRINT,
 * INPUT, OPEN, CLOSE, SEEK, TELL and EOF; io_console.cpp owns the curses
 * console that CLEAR SCREEN starts (cursor, colours, line editing, inkey$
 * and getscreen$).  Until CLEAR SCREEN has run, the console stream is plain
 * standard input and standard output and nothing of io_console.cpp but
 * `curinized` is looked at. */
#pragma once

#include "qel.h"

/* The console stream: standard input and standard output, or the curses
 * screen once curses is on. */
#define CONSOLE_STREAM 1234
/* Highest stream number for files and the line printer; OPEN without a
 * number never chooses it. */
#define MAX_STREAM 124
#define STREAM_TABLE_SIZE 128

/* One console line is read into a buffer of this size (its newline and the
 * terminator included); an input item collects at most one byte less. */
#define LINEBUFFER_SIZE 10000

/* The handles the current stream reads from and writes to (io.cpp). */
extern FILE *cinstr;
extern FILE *coutstr;

/* Curses side (io_console.cpp).  All of these are called only while
 * `curinized` is set. */
void console_write(const char *text);        /* at the cursor, then refresh */
void console_newline(void);                  /* next row, scrolling on the last */
void console_readline(char *buffer, int size);  /* one edited line, newline appended */
