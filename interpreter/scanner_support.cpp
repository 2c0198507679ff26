/* scanner_support.cpp: library import, the syntax error text and the state
 * the scanner shares with the grammar and the driver.
 *
 * IMPORT is carried out by the scanner itself (qel.l): when it reads the
 * word import and a library name it calls import_lib, which finds and opens
 * the library file and makes it the scanner's input, so the grammar sees the
 * library's statements where the import stood.  Which file is being compiled
 * is kept in `currlib`; its short name qualifies every name compiled from
 * it.  The record only becomes current when the grammar reduces the import
 * statement (switchlib), so the import statement itself still belongs to the
 * importing file. */

#include "qel.h"
#include "scanner_support.h"

#include <cctype>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

/* yylineno itself is defined by the flex-generated scanner; only the grammar
 * and import_lib/switchlib change it (the scanner never counts lines). */
libfile *currlib = nullptr;
int inlib = 0;
int fi_pending = 0;
int flex_line = 0;
int include_stack_ptr = 0;
libfile *libfile_chain[100];
int libfile_chain_length = 0;
int end_of_import = 0;
libfile *libfile_stack[QEL_IMPORT_DEPTH];

[[noreturn]] void scanner_fatal(const char *message)
{
    if (curinized)
        end_curses();
    fflush(stdout);
    fputs(message, stderr);
    fputc('\n', stderr);
    fflush(stderr);
    _exit(2);
}

char *literal_text(const char *text, int length)
{
    /* The literal proper starts at its first quote ("rem" may stand in
     * front) and ends with the closing quote, the last character. */
    const char *open = static_cast<const char *>(memchr(text, '"', length));
    if (open == nullptr)
        return my_strdup("");
    const char *close = text + length - 1;
    size_t inner = close > open ? static_cast<size_t>(close - open - 1) : 0;
    char *value = my_strndup(open + 1, inner);
    replace(value);
    /* The escapes may have made it shorter. */
    text_set_length(value, strlen(value));
    return value;
}

/* import: find the library, open it, make it the scanner's input and push
 * its record.  Answers 1 when the scanner may go on, 0 after an error that
 * has been reported (the grammar then stops with a syntax error).  The file
 * only becomes the input once its record exists, so a refused import leaves
 * the scanner where it was. */
int import_lib(const char *text)
{
    const char *name = text;
    while (*name != '\0' && strchr(" \t\v\f\r", *name) != nullptr)
        name++;

    if (strcmp(name, "__END_OF_IMPORT") == 0) {
        end_of_import = 1;
        return 1;
    }

    /* The line at which this file goes on; the grammar's switchlib for the
     * import statement restores it when the import does nothing. */
    if (include_stack_ptr >= 0 && include_stack_ptr < QEL_IMPORT_DEPTH &&
        libfile_stack[include_stack_ptr] != nullptr)
        libfile_stack[include_stack_ptr]->lineno = yylineno;

    /* Once the bound program's own text has begun, its import statements
     * name libraries compiled already. */
    if (end_of_import)
        return 1;

    if (is_bound) {
        /* A bound program is one input: each library's text follows the
         * binder's import line for it, one after the other, so each takes
         * the place of the one before on the import stack.  A library's own
         * import statement names a library whose text comes later; it does
         * nothing, and the library goes on under its own name. */
        if (!bound_import_starts_library(name))
            return 1;
        include_stack_ptr = 0;
    }
    include_stack_ptr++;
    if (include_stack_ptr < 1 || include_stack_ptr > QEL_IMPORT_DEPTH - 1) {
        qerrorf(ERROR, "Could not import '%s': nested too deep", name);
        include_stack_ptr--;
        return 0;
    }

    std::string path;
    FILE *file = nullptr;
    if (is_bound) {
        /* The libraries of a bound program are part of its one input. */
        path = name;
    } else {
        std::vector<char> tried(strlen(library_path) + strlen(name) + 16);
        file = open_library(name, tried.data(), tried.size());
        if (file == nullptr) {
            include_stack_ptr--;
            return 0;
        }
        path = tried.data();
    }

    libfile *record = new_file(path.c_str(), nullptr);
    if (record == nullptr) {
        qerrorf(ERROR, "library '%s' has already been imported", path.c_str());
        if (file != nullptr)
            fclose(file);
        include_stack_ptr--;
        return 0;
    }
    if (libfile_chain_length < QEL_MAX_LIBFILES)
        libfile_chain[libfile_chain_length++] = record;
    if (libfile_chain_length > QEL_MAX_LIBFILES - 1) {
        qerrorf(ERROR, "Cannot import more than %d libraries", QEL_MAX_LIBFILES);
        if (file != nullptr)
            fclose(file);
        include_stack_ptr--;
        return 0;
    }

    if (is_bound) {
        /* The newline that ends the binder's import line is the first
         * separator counted for the library: its first line is then 1. */
        record->lineno = 0;
    } else {
        scanner_push_file(file);
    }
    libfile_stack[include_stack_ptr] = record;
    if (infolevel >= NOTE && !is_bound)
        qerrorf(NOTE, "importing from file '%s'", path.c_str());
    return 1;
}

/* The library search: name.qel in the current folder, then in the library
 * folder.  The path tried last is left in path_out (cut to path_size). */
FILE *open_library(const char *name, char *path_out, size_t path_size)
{
    static const char *const quotes = " \"'`";
    while (*name != '\0' && strchr(quotes, *name) != nullptr)
        name++;
    size_t length = 0;
    while (name[length] != '\0' && strchr(quotes, name[length]) == nullptr &&
           length < QEL_LIBRARY_NAME_MAX)
        length++;
    std::string library(name, length);

    if (path_size > 0)
        path_out[0] = '\0';
    if (library.find('.') != std::string::npos) {
        qerrorf(ERROR, "library name '%s' contains '.'", library.c_str());
        return nullptr;
    }
    if (library == "main") {
        qerror(ERROR, "invalid library name 'main'");
        return nullptr;
    }

    /* The name itself never holds a '.', so the suffix is always added,
     * whatever the folder is called. */
    std::string candidate = library + ".qel";
    FILE *file = my_fopen(candidate.c_str(), "r");
    if (file == nullptr) {
        candidate = library_path;
        if (!candidate.empty() && candidate.back() != '/' && candidate.back() != '\\')
            candidate += '/';
        candidate += library + ".qel";
        file = my_fopen(candidate.c_str(), "r");
    }
    if (path_size > 0) {
        size_t n = candidate.size() < path_size - 1 ? candidate.size() : path_size - 1;
        memcpy(path_out, candidate.data(), n);
        path_out[n] = '\0';
    }
    if (file == nullptr) {
        qerrorf(ERROR, "couldn't open library '%s'", candidate.c_str());
        return nullptr;
    }
    return file;
}

/* Makes the record on top of the import stack the one being compiled; the
 * grammar calls it for an import statement and for the separator that ends
 * an imported file. */
void switchlib(void)
{
    if (include_stack_ptr < 0 || include_stack_ptr >= QEL_IMPORT_DEPTH)
        return;
    libfile *top = libfile_stack[include_stack_ptr];
    if (top == nullptr)
        return;
    if (infolevel >= DEBUG)
        qerrorf(DEBUG, "switching from '%s' to '%s'", currlib != nullptr ? currlib->s : "",
                top->s != nullptr ? top->s : "");
    currlib = top;
    yylineno = top->lineno;
    inlib = include_stack_ptr > 0 ? 1 : 0;
}

/* The grammar's syntax error: the message, " at " and the token it could
 * not take, quoted up to its first unprintable character, which is shown as
 * 0xNN. */
void yyerror(const char *message)
{
    if (strcmp(message, "memory exhausted") == 0)
        message = "parser stack overflow";
    else if (strcmp(message, "syntax error") == 0)
        message = "parse error";

    std::string text = message;
    text += " at ";
    int length = 0;
    const char *token = scanner_token_text(&length);
    if (length <= 0 || token[0] == '\n') {
        text += "end of line";
    } else {
        text += '"';
        for (int i = 0; i < length; i++) {
            unsigned char c = static_cast<unsigned char>(token[i]);
            if (isprint(c)) {
                text += static_cast<char>(c);
            } else {
                char hex[8];
                snprintf(hex, sizeof hex, "0x%02x", c);
                text += hex;
                break;
            }
        }
        text += '"';
    }
    qerror(ERROR, text.c_str());
}
