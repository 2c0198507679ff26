// The process entry: chooses the application signature, starts the
// interpreter thread and leaves the main thread to the GUI, which it serves
// from the first call that needs it until the process ends (GuiModule.h).
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "GuiModuleHost.h"
#include "QelProcess.h"
#include "TestAgentSetting.h"
#include "Thread.h"
#include "interpreter.h"
#include "qi.h"

namespace {

const char *const kDefaultSignature = "application/x-vnd.quendle-app";
constexpr size_t kSignatureWindow = 1024;

// The position of "MIMETYPE" in the bytes, in any case; -1 when absent. The
// bytes may hold NUL bytes and need not end in one.
long findMimeType(const char *bytes, size_t length) {
    static const char kWord[] = "MIMETYPE";
    const size_t wordLength = sizeof kWord - 1;
    for (size_t start = 0; start + wordLength <= length; start++) {
        size_t i = 0;
        while (i < wordLength &&
               toupper(static_cast<unsigned char>(bytes[start + i])) == kWord[i])
            i++;
        if (i == wordLength) return long(start);
    }
    return -1;
}

// Reads at most `size` bytes of a regular file; -1 when it is none or does not
// open.
ssize_t readStart(const char *path, char *buffer, size_t size) {
    int file = open(path, O_RDONLY | O_NONBLOCK);
    if (file < 0) return -1;
    struct stat status;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        return -1;
    }
    size_t total = 0;
    while (total < size) {
        ssize_t got = read(file, buffer + total, size - total);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        total += size_t(got);
    }
    close(file);
    return ssize_t(total);
}

// What the interpreter passes the bridge as the application object: the
// bridge functions of the executable hand the module's own object on.
char applicationToken;

struct InterpreterStart {
    int argc;
    char **argv;
};

// The body of the interpreter thread. The interpreter's run ends in qi_exit,
// which ends the process; should mmain ever come back, its result ends the
// process the same way rather than leaving the GUI running without a program.
int runInterpreter(void *data) {
    const InterpreterStart *start = static_cast<const InterpreterStart *>(data);
    int result = mmain(start->argc, start->argv, &applicationToken);
    qi_exit(result, &applicationToken);
    return result;
}

// Blocks the signals the interpreter takes on a thread of its own, before
// any other thread exists, so that every thread inherits the mask.
void blockInterruptSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    sigaddset(&signals, SIGQUIT);
    sigaddset(&signals, SIGABRT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

// The application signature: the text between the first two double quotes at
// or after "MIMETYPE" in the first 1024 bytes of the first command-line word
// that does not begin with '-'; printed on standard output when found.
const char *readSignature(int argc, char **argv) {
    static std::string signature;
    signature = kDefaultSignature;
    int word = 1;
    while (word < argc && argv[word][0] == '-') word++;
    if (word >= argc) return signature.c_str();
    char bytes[kSignatureWindow];
    ssize_t length = readStart(argv[word], bytes, sizeof bytes);
    if (length <= 0) return signature.c_str();
    long start = findMimeType(bytes, size_t(length));
    if (start < 0) return signature.c_str();
    const char *end = bytes + length;
    const char *open = static_cast<const char *>(memchr(bytes + start, '"', size_t(end - (bytes + start))));
    if (!open) return signature.c_str();
    const char *close = static_cast<const char *>(memchr(open + 1, '"', size_t(end - (open + 1))));
    if (!close) return signature.c_str();
    signature.assign(open + 1, size_t(close - open - 1));
    // The signature is a text: it ends at a NUL byte, if it holds one.
    signature.resize(strlen(signature.c_str()));
    printf("%s\n", signature.c_str());
    return signature.c_str();
}

int main(int argc, char **argv) {
    // One malloc arena for all threads: the interpreter thread then does
    // not set up an arena of its own at start (a large mapping trimmed at
    // once), and the threads' own caches keep them from waiting on each
    // other.
    mallopt(M_ARENA_MAX, 1);
    blockInterruptSignals();
    // Before any thread exists: the test agent's script is for this process
    // alone, not for the copies of itself that the program may start.
    take_test_agent_setting();
    const char *signature = readSignature(argc, argv);
    static InterpreterStart start = {argc, argv};
    if (!spawn_thread(runInterpreter, "QelInterpreter", &start)) {
        printf("Can not start thread. Out of memory or maximum thread amount reached.\n");
        printf("Exiting now \n\n");
        end_process(1);
    }
    GuiModule::serve(argc > 0 ? argv[0] : nullptr, signature);
}
