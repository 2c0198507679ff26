/* memory.cpp: the interpreter's memory: my_malloc and its kin, the texts
 * with their length kept in front of them, and the global new and delete.
 *
 * Running out of memory on the interpreter thread is a fatal error, which
 * ends the run; the GUI's threads get the standard exception. */
#include "qel.h"

#include <cstdint>
#include <new>
#include <pthread.h>

[[noreturn]] static void out_of_memory(size_t size) {
    char text[100];
    snprintf(text, sizeof text, "Can't malloc %zu bytes of memory", size);
    qerror(FATAL, text);
    end_it();
}

/* Every block starts with a text_header (qel.h): the bytes it holds and,
 * for a text, its length once known. */
static text_header *allocate_block(size_t size) {
    text_header *h = size <= SIZE_MAX - sizeof(text_header) - 4
                         ? (text_header *)malloc(sizeof(text_header) + size + 4)
                         : nullptr;
    if (!h) out_of_memory(size);
    /* Four spare bytes with every block, as callers have always had. */
    h->capacity = size + 4;
    h->length = TEXT_LENGTH_UNKNOWN;
    return h;
}

void *my_malloc(size_t size) {
    text_header *h = allocate_block(size);
    return h + 1;
}

/* The interpreter's records (stack cells, scopes, symbols, commands) and
 * its containers are made with new: on the interpreter thread a failing new
 * is the same fatal error as a failing my_malloc.  Other threads (the GUI's)
 * get the standard exception. */
static pthread_t interpreter_thread;
static bool interpreter_thread_set = false;

void mark_interpreter_thread(void) {
    interpreter_thread = pthread_self();
    interpreter_thread_set = true;
}

static void *checked_new(size_t size) {
    void *p = malloc(size ? size : 1);
    if (!p) {
        if (interpreter_thread_set && pthread_equal(pthread_self(), interpreter_thread)) out_of_memory(size);
        throw std::bad_alloc();
    }
    return p;
}

void *operator new(size_t size) { return checked_new(size); }
void *operator new[](size_t size) { return checked_new(size); }
void *operator new(size_t size, const std::nothrow_t &) noexcept { return malloc(size ? size : 1); }
void *operator new[](size_t size, const std::nothrow_t &) noexcept { return malloc(size ? size : 1); }
void operator delete(void *p) noexcept { free(p); }
void operator delete[](void *p) noexcept { free(p); }
void operator delete(void *p, size_t) noexcept { free(p); }
void operator delete[](void *p, size_t) noexcept { free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { free(p); }

char *my_strndup(const char *text, size_t n) {
    char *p = (char *)my_malloc(n + 1);
    size_t i = 0;
    if (text)
        for (; i < n && text[i]; i++) p[i] = text[i];
    p[i] = '\0';
    return p;
}

char *my_strdup(const char *text) {
    if (!text) text = "";
    size_t n = strlen(text);
    char *p = (char *)my_malloc(n + 1);
    memcpy(p, text, n + 1);
    text_set_length(p, n);
    return p;
}

void my_free(void *p) {
    if (p) free((text_header *)p - 1);
}

char *text_reserve(char *text, size_t length) {
    if (!text) {
        text = (char *)my_malloc(length + 1);
        text[0] = '\0';
        text_set_length(text, 0);
        return text;
    }
    text_header *h = (text_header *)text - 1;
    if (length < h->capacity) return text;
    /* Twice the room, so that a text grown piece by piece is moved a
     * logarithmic number of times. */
    size_t want = h->capacity * 2;
    if (want < length + 1) want = length + 1;
    text_header *grown = (text_header *)realloc(h, sizeof(text_header) + want);
    if (!grown) {
        grown = allocate_block(want); /* reports and stops */
        return grown ? (char *)(grown + 1) : text;
    }
    grown->capacity = want;
    return (char *)(grown + 1);
}
