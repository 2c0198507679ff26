/* bind.cpp: binding a program and its libraries to a copy of the
 * interpreter (the file's layout: bound_program.cpp).  A bind writes a
 * temporary file beside the target and renames it over the target only when
 * everything was written, so a failed bind leaves the earlier file, if any,
 * as it was. */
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

static int same_file(const struct stat &a, const char *path) {
    struct stat b;
    return path && stat(path, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

static mode_t current_umask(void) {
    FILE *status = fopen("/proc/self/status", "re");
    if (status) {
        char line[256];
        unsigned mask = 0;
        int found = 0;
        while (!found && fgets(line, sizeof line, status))
            found = sscanf(line, "Umask: %o", &mask) == 1;
        fclose(status);
        if (found) return (mode_t)mask;
    }
    mode_t mask = umask(022);
    umask(mask);
    return mask;
}

/* Appends all of `in` to `out`; answers the bytes copied, -1 on a read error. */
static long long copy_file(FILE *in, FILE *out) {
    char buffer[65536];
    long long total = 0;
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) {
        fwrite(buffer, 1, n, out);
        total += (long long)n;
    }
    return ferror(in) ? -1 : total;
}

static long long write_text(const char *text, FILE *out) {
    size_t n = strlen(text);
    fwrite(text, 1, n, out);
    return (long long)n;
}

/* The target's refusals: a program that is not a file of its own, and
 * files that are read for the bind.  Answers 1 when binding may go on. */
static int target_allowed(const char *target) {
    if (interactive) {
        qerror(ERROR, "cannot bind a program when called interactive");
        return 0;
    }
    if (is_bound) {
        /* The payload's libraries are not files that could be read again. */
        qerror(ERROR, "cannot bind a program that is itself bound");
        return 0;
    }
    if (!strcmp(target, interpreter_path)) {
        qerrorf(ERROR, "will not overwrite '%s' with '%s'", target, interpreter_path);
        return 0;
    }
    if (!strcmp(target, main_file_name)) {
        qerrorf(ERROR, "will not overwrite '%s' with '%s'", target, main_file_name);
        return 0;
    }
    struct stat st;
    if (stat(target, &st) != 0) return 1;
    if (same_file(st, interpreter_file())) {
        qerrorf(ERROR, "will not overwrite '%s' with '%s'", target, interpreter_path);
        return 0;
    }
    if (!explicit_text && same_file(st, main_file_name)) {
        qerrorf(ERROR, "will not overwrite '%s' with '%s'", target, main_file_name);
        return 0;
    }
    for (int i = 1; i < libfile_chain_length; i++) {
        if (libfile_chain[i] && same_file(st, libfile_chain[i]->name)) {
            qerrorf(ERROR, "will not overwrite '%s' with '%s'", target, libfile_chain[i]->name);
            return 0;
        }
    }
    return 1;
}

/* Where the bound file finally goes: a symbolic link is written through,
 * as opening the target for writing would do. */
static std::string destination_of(const char *target) {
    struct stat st;
    if (lstat(target, &st) == 0 && S_ISLNK(st.st_mode)) {
        char *resolved = realpath(target, nullptr);
        if (resolved) {
            std::string path(resolved);
            free(resolved);
            return path;
        }
        /* A link to a file not yet there: the file it names is created. */
        char link[PATH_MAX];
        ssize_t n = readlink(target, link, sizeof link - 1);
        if (n > 0) {
            link[n] = '\0';
            std::string path(target);
            size_t slash = path.rfind('/');
            if (link[0] == '/' || slash == std::string::npos) return link;
            return path.substr(0, slash + 1) + link;
        }
    }
    return target;
}

/* A new empty file beside `destination`, opened for writing. */
static FILE *open_temporary(const std::string &destination, std::string &temporary) {
    size_t slash = destination.rfind('/');
    std::string folder = slash == std::string::npos ? "" : destination.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? destination : destination.substr(slash + 1);
    temporary = folder + "." + base + ".bind-XXXXXX";
    int fd = mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) return nullptr;
    FILE *out = fdopen(fd, "wb");
    if (!out) {
        int saved = errno;
        close(fd);
        unlink(temporary.c_str());
        errno = saved;
    }
    return out;
}

static void payload_too_long(long long size) {
    qerrorf(ERROR, "program and libraries are too long to bind (%lld bytes, at most %lld)", size, MAX_PAYLOAD);
}

/* The payload's length as the files stand now; files that cannot be looked
 * at count nothing here (opening them reports it). */
static long long payload_size(FILE *program) {
    struct stat st;
    long long total = (long long)strlen("\nimport main\n") + (long long)strlen("\nimport __END_OF_IMPORT\n");
    if (fstat(fileno(program), &st) == 0) total += st.st_size;
    for (int i = 1; i < libfile_chain_length; i++) {
        libfile *lib = libfile_chain[i];
        if (!lib) continue;
        total += (long long)strlen("\nimport \n") + lib->slen;
        if (stat(lib->name, &st) == 0) total += st.st_size;
    }
    return total;
}

/* Appends the payload (libraries, main program) to `out`; answers its
 * length in bytes, or -1 after reporting a file that could not be read. */
static long long write_payload(FILE *program, FILE *out) {
    long long count = 0;
    char header[300];
    for (int i = 1; i < libfile_chain_length; i++) {
        libfile *lib = libfile_chain[i];
        if (!lib) continue;
        FILE *in = fopen(lib->name, "rbe");
        if (!in) {
            qerrorf(ERROR, "could not open '%s' for reading: %s", lib->name, my_strerror(errno));
            return -1;
        }
        snprintf(header, sizeof header, "\nimport %s\n", lib->s);
        count += write_text(header, out);
        long long n = copy_file(in, out);
        fclose(in);
        if (n < 0) {
            qerrorf(ERROR, "could not read '%s': %s", lib->name, my_strerror(errno));
            return -1;
        }
        count += n;
    }
    count += write_text("\nimport main\n", out);
    count += write_text("\nimport __END_OF_IMPORT\n", out);
    long long n = copy_file(program, out);
    if (n < 0) {
        qerrorf(ERROR, "could not read '%s': %s", main_file_name, my_strerror(errno));
        return -1;
    }
    return count + n;
}

/* Writes the bound file beside the target and renames it over the target
 * when it is complete.  Answers 1 when the bound file was written. */
int mybind(const char *target) {
    if (!target) target = "";
    if (!target_allowed(target)) return 0;

    /* The bound file is renamed over the target: only a plain file with no
     * other name may be replaced so (a device or a pipe would be replaced by
     * a file, another hard link would keep the old contents). */
    struct stat st;
    if (stat(target, &st) == 0) {
        const char *reason = nullptr;
        if (S_ISDIR(st.st_mode))
            reason = my_strerror(EISDIR);
        else if (!S_ISREG(st.st_mode))
            reason = "not a regular file";
        else if (st.st_nlink > 1)
            reason = "the file has other hard links";
        else if (access(target, W_OK) != 0)
            reason = my_strerror(errno);
        if (reason) {
            qerrorf(ERROR, "could not open '%s' for writing: %s", target, reason);
            return 0;
        }
    }
    FILE *interpreter = fopen(interpreter_file(), "rbe");
    if (!interpreter) {
        qerrorf(ERROR, "could not open '%s' for reading: %s", interpreter_path, my_strerror(errno));
        return 0;
    }
    /* Text given with -execute has no file to read the program from. */
    FILE *program = explicit_text ? nullptr : fopen(main_file_name, "rbe");
    if (!program) {
        qerrorf(ERROR, "could not open '%s' for reading: %s", main_file_name,
                my_strerror(explicit_text ? ENOENT : errno));
        fclose(interpreter);
        return 0;
    }
    /* Files already too long for the length line are refused before
     * anything is written; what was written is checked again below. */
    long long expected = payload_size(program);
    if (expected > MAX_PAYLOAD) {
        payload_too_long(expected);
        fclose(interpreter);
        fclose(program);
        return 0;
    }
    std::string destination = destination_of(target);
    std::string temporary;
    FILE *out = open_temporary(destination, temporary);
    if (!out) {
        qerrorf(ERROR, "could not open '%s' for writing: %s", target, my_strerror(errno));
        fclose(interpreter);
        fclose(program);
        return 0;
    }
    if (infolevel >= DEBUG)
        qerrorf(NOTE, "binding %s and %s into %s", interpreter_path, main_file_name, target);

    int ok = 1;
    struct stat self;
    mode_t mode = fstat(fileno(interpreter), &self) == 0 ? (self.st_mode & 0777) : 0755;
    if (copy_file(interpreter, out) < 0) {
        qerrorf(ERROR, "could not read '%s': %s", interpreter_path, my_strerror(errno));
        ok = 0;
    }
    long long count = ok ? write_payload(program, out) : -1;
    if (count < 0) {
        ok = 0;
    } else if (count > MAX_PAYLOAD) {
        payload_too_long(count);
        ok = 0;
    }
    if (ok) {
        fprintf(out, "\nend\nrem %08lld\nrem %s\n", count, cookie);
        if (fflush(out) != 0 || ferror(out)) {
            qerrorf(ERROR, "could not write to '%s': %s", target, my_strerror(errno));
            ok = 0;
        }
    }
    /* The bound file runs like the interpreter it was copied from. */
    if (ok) fchmod(fileno(out), mode & ~current_umask());
    fclose(interpreter);
    fclose(program);
    if (fclose(out) != 0 && ok) {
        qerrorf(ERROR, "could not write to '%s': %s", target, my_strerror(errno));
        ok = 0;
    }
    if (ok && rename(temporary.c_str(), destination.c_str()) != 0) {
        qerrorf(ERROR, "could not open '%s' for writing: %s", target, my_strerror(errno));
        ok = 0;
    }
    if (!ok) unlink(temporary.c_str());
    return ok;
}
