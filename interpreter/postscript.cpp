/* postscript.cpp: the PostScript printer and the window coordinate settings.
 *
 * OPEN PRINTER starts a print file with a fixed prolog (document comments and
 * the drawing procedures DO, LI, CI, AT and RE) scaled so that the logical
 * window fits a 505.44 by 702 point area; CLOSE PRINTER ends the page and,
 * when the file was a temporary one, hands it to "lpr" and removes it.  No
 * statement draws into the file, so a job is the prolog and one empty page.
 *
 * The graphics printer is apart from the line-printer stream (OPEN #n,
 * PRINTER); they meet only in `print_to_file`, which keeps the line printer
 * shut while a named print file is being written.
 *
 * Also here: the checks behind POKE "textalign" and "windoworigin", the
 * transform from the chosen window origin to top-left coordinates, and
 * getbit$. */
#include "qel.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <string>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

/* The logical window and its scale to PostScript points. */
int winwidth = 100, winheight = 100;
double psscale = 505.44 / 100;
char winorigin[3] = "lt";
char text_align[3] = "lb";

int print_to_file = 0;
static FILE *printerfile = nullptr;
static char *printerfilename = nullptr;
static int deleteprinterfile = 0;

/* The larger relative side fills the printable area. */
void calc_psscale(void) {
    if ((double)winwidth / winheight > (float)0.72)
        psscale = 505.44 / winwidth;
    else
        psscale = 702.0 / winheight;
}

command *create_openprinter(int has_name) {
    command *cmd = add_command(cOPENPRN, nullptr);
    cmd->tag = has_name;
    return cmd;
}

/* ------------------------------------------------------------------ */
/* The print file.                                                     */

static void write_prolog(FILE *f) {
    const double p = psscale;
    fputs("%!PS-Adobe-1.0\n", f);
    fprintf(f, "%%%%Title: %s grafic\n", progname ? progname : "");
    fprintf(f, "%%%%BoundingBox: 0 0 %d %d\n", to_int(winwidth * p), to_int(winheight * p));
    fputs("%%DocumentFonts: Helvetica\n"
          "%%Creator: quendle\n"
          "%%Pages: (atend)\n"
          "%%EndComments\n"
          "gsave\n"
          "/txt 4 dict def\n"
          "/rec 6 dict def\n"
          "/cir 5 dict def\n"
          "/M {moveto} def\n"
          "/RL {rlineto} def\n"
          "/L {lineto} def\n"
          "/N {newpath} def\n"
          "/S {stroke} def\n",
          f);
    fprintf(f, "/DO {(y) eq {1} {0} ifelse setgray N M 0 %g RL %g 0 RL 0 %g RL closepath fill 0 setgray} def\n", p,
            p, -p);
    fputs("/LI {(y) eq {1} {0} ifelse setgray N M L stroke 0 setgray} def\n"
          "/CI {mark 6 1 roll cir /fi 3 -1 roll put\n"
          "     cir /cl 3 -1 roll put\n"
          "     cir /r 3 -1 roll put\n"
          "     cir /x 3 -1 roll put\n"
          "     cir /y 3 -1 roll put\n"
          "     cir /cl get (y) eq {1} {0} ifelse setgray\n"
          "     N cir /x get cir /y get cir /r get 0 360 arc\n"
          "     closepath cir /fi get (y) eq {fill} {stroke} ifelse\n"
          "     0 setgray cleartomark} def\n"
          "/AT {mark 5 1 roll txt /txt 3 -1 roll put\n"
          "     txt /xa 3 -1 roll put\n"
          "     txt /y 3 -1 roll put\n"
          "     txt /x 3 -1 roll put\n"
          "     N txt /x get txt /y get M\n"
          "     txt /txt get false charpath flattenpath pathbbox\n"
          "     pop exch pop exch sub\n"
          "     txt /x get exch\n"
          "     txt /xa get (c) eq {2 div sub} if\n"
          "     txt /xa get (l) eq {pop} if\n"
          "     txt /xa get (r) eq {sub} if\n"
          "     txt /y get M\n"
          "     txt /txt get show cleartomark\n"
          "     } def\n"
          "/RE {mark 7 1 roll rec /fi 3 -1 roll put\n"
          "     rec /cl 3 -1 roll put\n"
          "     rec /y2 3 -1 roll put\n"
          "     rec /x2 3 -1 roll put\n"
          "     rec /y1 3 -1 roll put\n"
          "     rec /x1 3 -1 roll put\n"
          "     rec /cl get (y) eq {1} {0} ifelse setgray\n"
          "     N rec /x1 get rec /y1 get M\n"
          "     rec /x1 get rec /y2 get L\n"
          "     rec /x2 get rec /y2 get L\n"
          "     rec /x2 get rec /y1 get L\n"
          "     rec /x1 get rec /y1 get L\n"
          "     closepath rec /fi get (y) eq {fill} {stroke} ifelse\n"
          "     0 setgray cleartomark} def\n"
          "30 30 translate\n",
          f);
    fprintf(f, "%g setlinewidth\n", p);
}

/* Runs "lpr <name>" without a shell and answers its exit status (127 when
 * it could not be started). */
static int run_lpr(const char *name) {
    flush_streams();
    fflush(stdout);
    fflush(stderr);
    /* The interpreter keeps its signals blocked for its signal thread; lpr
     * starts with none blocked and the default actions. */
    posix_spawnattr_t attr;
    child_spawn_attributes(&attr);
    std::string file(name);
    char command_name[] = "lpr";
    char *argv[] = {command_name, &file[0], nullptr};
    pid_t pid;
    int rc = posix_spawnp(&pid, "lpr", nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return 127;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return 127;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

static void closeprinter(void) {
    if (printerfile) {
        fputs("showpage\ngrestore\n%%Trailer\n", printerfile);
        fclose(printerfile);
        printerfile = nullptr;
        if (deleteprinterfile) {
            deleteprinterfile = 0;
            if (run_lpr(printerfilename) != 0) {
                /* The file stays for the user to print by other means. */
                qerrorf(ERROR, "couldn't print '%s'", printerfilename);
                return;
            }
            unlink(printerfilename);
        }
    }
    my_free(printerfilename);
    printerfilename = nullptr;
    print_to_file = 0;
}

/* A new empty file in the temporary folder; its name into printerfilename. */
static FILE *open_temporary_printfile(void) {
    const char *folder = getenv("TMPDIR");
    if (!folder || !*folder) folder = P_tmpdir;
    std::string name(folder);
    if (name.back() != '/') name += '/';
    name += "qelprint-XXXXXX";
    int fd = mkostemp(&name[0], O_CLOEXEC);
    printerfilename = my_strdup(name.c_str());
    if (fd < 0) return nullptr;
    FILE *f = fdopen(fd, "w");
    if (!f) {
        int saved = errno;
        close(fd);
        unlink(printerfilename);
        errno = saved;
    }
    return f;
}

static void openprinter(command *cmd) {
    if (printerfile) closeprinter();
    char *name;
    if (cmd->tag) {
        stackentry *e = pop(SE_STRING);
        name = my_strdup((const char *)e->pointer);
        print_to_file = 1;
    } else {
        name = my_strdup("");
        print_to_file = 0;
    }
    /* The previous job could not be printed: the program stops here. */
    if (endreason == 1) {
        my_free(name);
        return;
    }
    my_free(printerfilename);
    FILE *f;
    if (!*name) {
        my_free(name);
        f = open_temporary_printfile();
        deleteprinterfile = f != nullptr;
    } else {
        printerfilename = name;
        f = fopen(name, "we");
        deleteprinterfile = 0;
    }
    if (!f) {
        qerrorf(ERROR, "could not open file '%s' for printing: %s", printerfilename, my_strerror(errno));
        my_free(printerfilename);
        printerfilename = nullptr;
        return;
    }
    printerfile = f;
    write_prolog(f);
    fflush(f);
}

void x_openprinter(command *cmd, void *) { openprinter(cmd); }
void x_closeprinter(command *, void *) { closeprinter(); }

/* ------------------------------------------------------------------ */
/* Alignment, origin and the transform.                                */

int check_alignement(char *text) {
    if (text && strlen(text) == 2 && strchr("clrCLR", text[0]) && strchr("ctbCTB", text[1])) {
        text[0] = (char)tolower((unsigned char)text[0]);
        text[1] = (char)tolower((unsigned char)text[1]);
        return 1;
    }
    qerror(ERROR, "invalid text-alignement");
    return 0;
}

void moveorigin(const char *text) {
    if (text && strlen(text) == 2 && strchr("lcrLCR", text[0]) && strchr("tbcTBC", text[1])) {
        winorigin[0] = (char)tolower((unsigned char)text[0]);
        winorigin[1] = (char)tolower((unsigned char)text[1]);
        winorigin[2] = '\0';
        return;
    }
    qerror(ERROR, "invalid window origin");
}

void transform(double *x, double *y) {
    const double x0 = *x, y0 = *y;
    switch (winorigin[0]) {
    case 'c': *x = x0 + winwidth / 2; break;
    case 'r': *x = winwidth - x0; break;
    default: break;
    }
    switch (winorigin[1]) {
    case 'c': *y = y0 + winheight / 2; break;
    case 'b': *y = winheight - y0; break;
    default: break;
    }
    if (infolevel >= DEBUG) qerrorf(DEBUG, "transforming (%g,%g) into (%g,%g)", x0, y0, *x, *y);
}

void itransform(int *x, int *y) {
    double dx = *x, dy = *y;
    transform(&dx, &dy);
    *x = to_int(dx);
    *y = to_int(dy);
}

/* getbit$: this system reads no pixels back from its windows. */
char *getbit(int x1, int y1, int x2, int y2) {
    if (winopened == 0) {
        qerror(ERROR, "Got no window to draw");
        return my_strdup("");
    }
    itransform(&x1, &y1);
    itransform(&x2, &y2);
    return my_strdup("");
}
