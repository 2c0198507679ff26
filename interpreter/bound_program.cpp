/* bound_program.cpp: the bound program a run starts from.
 *
 * A bound program is a byte copy of the interpreter executable with the
 * program and its libraries appended, so that one file runs that program when
 * started.  Front to back the file holds:
 *
 *   the interpreter   every byte of the executable that did the binding
 *   the payload       per library, in the order of first import:
 *                       "\nimport <short name>\n" and the file's bytes;
 *                     then "\nimport main\n", "\nimport __END_OF_IMPORT\n"
 *                     and the main program's bytes
 *   the trailer       "\nend\n", "rem %08d\n" with the payload's length and
 *                     "rem __QuEnDlE_MaGiC_CoOkIe__\n": 47 bytes
 *
 * The reader finds the cookie 25 bytes before the end, the length 38 bytes
 * before the end, and hands the scanner everything from (length + 47) bytes
 * before the end onwards: the trailer compiles as END and two comments.
 *
 * The interpreter always reads its own bytes through /proc/self/exe: the path
 * found from argv[0] names the executable in messages, but a file in the
 * current folder that merely has the interpreter's name is never mistaken for
 * it.  Here the start of a run finds its own file and opens the payload
 * that a bind (bind.cpp) appended to it. */
#include "qel.h"
#include "bound_format.h"

#include <cerrno>
#include <cctype>
#include <climits>
#include <map>
#include <string>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

/* The file the running interpreter was loaded from. */
const char *interpreter_file(void) {
    static const char proc_self[] = "/proc/self/exe";
    return access(proc_self, R_OK) == 0 ? proc_self : interpreter_path;
}

static int opens_for_reading(const char *path) {
    FILE *f = my_fopen(path, "r");
    if (!f) return 0;
    fclose(f);
    return 1;
}

/* The name the interpreter was started by when it opens, else the first
 * PATH element that holds it, else the name itself.  A folder is no
 * candidate, and an empty name is not looked up: along PATH it would name
 * the folders themselves.  The interpreter's own file then stands in. */
char *find_interpreter(const char *argv0) {
    if (!argv0 || !*argv0) {
        char self[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n <= 0) return my_strdup("");
        self[n] = '\0';
        return my_strdup(self);
    }
    if (opens_for_reading(argv0)) return my_strdup(argv0);
    const char *path = getenv("PATH");
    if (path) {
        std::string list(path);
        size_t start = 0;
        for (;;) {
            size_t end = list.find(':', start);
            std::string element = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
            /* An empty element is the current folder, tried above already. */
            if (!element.empty()) {
                std::string candidate = element;
                if (candidate.back() != '/') candidate += '/';
                candidate += argv0;
                if (opens_for_reading(candidate.c_str())) return my_strdup(candidate.c_str());
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return my_strdup(argv0);
}

static void seek_warning(void) {
    qerrorf(WARNING, "Couldn't seek within '%s': %s", interpreter_path, my_strerror(errno));
}

/* The trailer as the binder writes it: the cookie line, and before it the
 * length line and "\nend\n".  Answers the payload length, or -1 when the
 * bytes around the cookie are not such a trailer. */
static long long read_payload_length(FILE *f, off_t size) {
    char trailer[TRAILER_LENGTH];
    if (size < TRAILER_LENGTH || fseeko(f, -TRAILER_LENGTH, SEEK_END) != 0) return -1;
    if (fread(trailer, 1, TRAILER_LENGTH, f) != TRAILER_LENGTH) return -1;
    static const char head[] = "\nend\nrem ";
    const char *digits = trailer + TRAILER_LENGTH - LENGTH_FROM_END;
    const char *cookie_line = trailer + TRAILER_LENGTH - COOKIE_FROM_END - 4;
    if (memcmp(trailer, head, sizeof head - 1) != 0) return -1;
    if (memcmp(cookie_line, "rem ", 4) != 0 || trailer[TRAILER_LENGTH - 1] != '\n') return -1;
    if (digits[LENGTH_DIGITS] != '\n') return -1;
    long long length = 0;
    for (int i = 0; i < LENGTH_DIGITS; i++) {
        if (digits[i] < '0' || digits[i] > '9') return -1;
        length = length * 10 + (digits[i] - '0');
    }
    if (length + TRAILER_LENGTH > (long long)size) return -1;
    return length;
}

/* ------------------------------------------------------------------ */
/* Import lines in the libraries' part of a payload.
 *
 * Before "import __END_OF_IMPORT" a payload holds two kinds of import
 * lines that look alike: the binder's line in front of each library's text,
 * and the import statements inside a library's own text.  A program imports
 * every library once, so a library that another library imports is named
 * twice there (first by its importer's statement, later by the binder's
 * line), and one that the main program imports is named once (the main
 * program's statement comes after "import __END_OF_IMPORT").  The last line
 * naming a library is thus the one that starts its text. */

static std::map<std::string, int> library_imports;  /* lines not yet met, per name */

/* The name of an import statement standing alone on `line`, or "". */
static std::string imported_name(const char *line) {
    const char *p = line;
    while (*p == ' ' || *p == '\t') p++;
    if (strncasecmp(p, "import", 6) != 0 || (p[6] != ' ' && p[6] != '\t')) return "";
    p += 6;
    while (*p == ' ' || *p == '\t') p++;
    const char *start = p;
    if (!isalpha((unsigned char)*p) && *p != '_') return "";
    while (isalnum((unsigned char)*p) || *p == '_') p++;
    return std::string(start, p - start);
}

static void count_library_imports(FILE *f, long long length) {
    library_imports.clear();
    if (fseeko(f, -(off_t)(length + TRAILER_LENGTH), SEEK_END) != 0) return;
    char *line = nullptr;
    size_t size = 0;
    long long left = length;
    ssize_t n;
    while (left > 0 && (n = getline(&line, &size, f)) > 0) {
        left -= n;
        if (line[n - 1] == '\n') line[n - 1] = '\0';
        std::string name = imported_name(line);
        if (name == "__END_OF_IMPORT") break;
        if (!name.empty()) library_imports[name]++;
    }
    free(line);
}

int bound_import_starts_library(const char *name) {
    auto it = library_imports.find(name ? name : "");
    if (it == library_imports.end() || it->second <= 1) {
        if (it != library_imports.end()) it->second = 0;
        return 1;
    }
    it->second--;
    return 0;
}

int open_bound_program(void) {
    if (!interpreter_path || !*interpreter_path) qerror(FATAL, "interpreter_path is not set !");
    FILE *f = fopen(interpreter_file(), "rbe");
    if (!f) {
        qerrorf(WARNING, "Couldn't open '%s' to check, if it is bound: %s", interpreter_path, my_strerror(errno));
        return 0;
    }
    if (fseeko(f, -COOKIE_FROM_END, SEEK_END) != 0) {
        seek_warning();
        fclose(f);
        return 0;
    }
    char tail[COOKIE_LENGTH];
    if (fread(tail, 1, COOKIE_LENGTH, f) != COOKIE_LENGTH || memcmp(tail, cookie, COOKIE_LENGTH) != 0) {
        fclose(f);
        return 0;
    }
    struct stat st;
    long long length = fstat(fileno(f), &st) == 0 ? read_payload_length(f, st.st_size) : -1;
    if (length < 0) {
        qerror(WARNING, "Could not read length of embedded program");
        fclose(f);
        return 0;
    }
    count_library_imports(f, length);
    if (fseeko(f, -(off_t)(length + TRAILER_LENGTH), SEEK_END) != 0) {
        seek_warning();
        fclose(f);
        return 0;
    }
    bound_program = f;
    return 1;
}

