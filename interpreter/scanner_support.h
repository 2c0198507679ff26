/* scanner_support.h: what the scanner (qel.l), the grammar (qel.y) and
 * scanner_support.cpp share beyond qel.h.  Nothing else needs it. */
#pragma once

#include "qel.h"

/* A file input is read through a buffer of this size; a token must fit. */
#define QEL_SCAN_BUFFER_SIZE 16384
/* The import stack: the main input and up to four nested libraries. */
#define QEL_IMPORT_DEPTH 5
/* Room in libfile_chain; the last record that fits is refused. */
#define QEL_MAX_LIBFILES 100
/* At most this many characters of a library name are used. */
#define QEL_LIBRARY_NAME_MAX 200

/* The library-file record of each import stack entry. */
extern libfile *libfile_stack[QEL_IMPORT_DEPTH];

/* Set while the scanner stands at the end of an input (qel.l). */
extern int scanner_at_end;

/* Writes a scanner failure to standard error and ends the process with
 * status 2. */
[[noreturn]] void scanner_fatal(const char *message);

/* The value of a string literal: the text between its opening and closing
 * quote, with backslash escapes expanded.  `text` is the whole matched
 * token (which may have "rem" in front of the quote). */
char *literal_text(const char *text, int length);

/* qel.l: makes an opened library file the scanner's input, as the top entry
 * of the import stack. */
void scanner_push_file(FILE *file);

/* qel.l: the text of the token just read, for syntax error messages; empty
 * at the end of an input. */
const char *scanner_token_text(int *length);
