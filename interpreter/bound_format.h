/* bound_format.h: the trailer of a bound program, as the binder (bind.cpp)
 * writes it and the start of a run (bound_program.cpp) reads it; the whole
 * layout is described in bound_program.cpp. */
#pragma once

static const char cookie[] = "__QuEnDlE_MaGiC_CoOkIe__";
enum {
    COOKIE_LENGTH = 24,
    COOKIE_FROM_END = 25,        /* the cookie starts here; a newline follows it */
    LENGTH_FROM_END = 38,        /* the eight digits of the payload length */
    TRAILER_LENGTH = 47,
    LENGTH_DIGITS = 8
};
/* "rem %08d" has room for eight digits: longer payloads cannot be bound. */
static const long long MAX_PAYLOAD = 99999999;

/* The file the running interpreter was loaded from: /proc/self/exe where it
 * can be read, else the interpreter's path. */
const char *interpreter_file(void);
