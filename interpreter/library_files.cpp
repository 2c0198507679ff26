/* library_files.cpp: the record of every program and library file read,
 * and the qualified names made from them: the file's short name, ".", the
 * name, and for a label inside a subroutine "@" and the subroutine's
 * qualified name (dotify builds them, strip shortens them for messages). */
#include "qel.h"

#include <string>

static libfile *first_libfile = nullptr, *last_libfile = nullptr;

libfile *new_file(const char *name, const char *shortname) {
    for (libfile *l = first_libfile; l; l = l->next)
        if (!strcmp(l->name, name)) return is_bound ? l : nullptr;
    libfile *l = new libfile;
    l->name = my_strdup(name);
    l->len = (int)strlen(l->name);
    l->lineno = 1;
    if (shortname) {
        l->s = my_strdup(shortname);
    } else {
        const char *component = name;
        for (const char *p = name; *p; p++)
            if (*p == '/' || *p == '\\') component = p + 1;
        const char *dot = strchr(component + (component[0] ? 1 : 0), '.');
        l->s = dot ? my_strndup(component, dot - component) : my_strdup(component);
    }
    l->slen = (int)strlen(l->s);
    if (last_libfile)
        last_libfile->next = l;
    else
        first_libfile = l;
    last_libfile = l;
    return l;
}

/* Names longer than the buffers are cut: they cannot name anything the
 * program could otherwise reach. */
const char *dotify(const char *name, int with_sub) {
    static char buffer[200];
    std::string result;
    if (strchr(name, '.')) {
        result = name;
    } else {
        result = currlib ? currlib->s : "main";
        result += ".";
        result += name;
    }
    if (with_sub && !strchr(name, '@')) {
        result += "@";
        result += current_function ? current_function : "";
    }
    snprintf(buffer, sizeof buffer, "%s", result.c_str());
    return buffer;
}

const char *strip(const char *name) {
    static char buffer[300];
    if (infolevel >= DEBUG) {
        snprintf(buffer, sizeof buffer, "%s", name);
        return buffer;
    }
    const char *dot = strchr(name, '.');
    const char *start = dot ? dot + 1 : name;
    size_t n = strcspn(start, "@");
    if (n > sizeof buffer - 1) n = sizeof buffer - 1;
    memcpy(buffer, start, n);
    buffer[n] = '\0';
    return buffer;
}
