// The executable's side of the GUI module: the module's bytes written to an
// anonymous memory file and opened from there on the first call that needs
// the GUI, and the qi_ functions of the polling and GUI rows of qi.h, which
// pass each call on to the module's.
#include "GuiModuleHost.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

#include "Localization.h"
#include "QelProcess.h"
#include "interpreter.h"

// Newer kernels may refuse to map an anonymous memory file as code unless it
// is made executable; older ones do not know the flag.
#ifndef MFD_EXEC
#define MFD_EXEC 0x0010U
#endif

// The module's bytes (GuiModuleBytes.cpp).
extern "C" {
extern const unsigned char qel_gui_module_bytes[] __attribute__((visibility("hidden")));
extern const unsigned char qel_gui_module_end[] __attribute__((visibility("hidden")));
}

namespace {

std::mutex mutex;
std::condition_variable changed;
bool wanted = false;
bool failed = false;
std::string failure;
std::atomic<const QelGuiModule *> openedModule{nullptr};

// The module's bytes in an anonymous memory file; answers its descriptor, or
// -1 with the reason in *error.
int writeModuleFile(std::string *error) {
    int file = memfd_create("qel-gui", MFD_CLOEXEC | MFD_EXEC);
    if (file < 0 && errno == EINVAL) file = memfd_create("qel-gui", MFD_CLOEXEC);
    if (file < 0) {
        *error = std::string("cannot make a memory file: ") + strerror(errno);
        return -1;
    }
    const unsigned char *bytes = qel_gui_module_bytes;
    size_t left = size_t(qel_gui_module_end - qel_gui_module_bytes);
    while (left > 0) {
        ssize_t written = write(file, bytes, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            *error = std::string("cannot write the memory file: ") + strerror(errno);
            close(file);
            return -1;
        }
        bytes += written;
        left -= size_t(written);
    }
    return file;
}

// Opens the module and makes its application object; null with the reason in
// *error when that fails.
const QelGuiModule *openModule(const QelGuiHost &host, std::string *error) {
    int file = writeModuleFile(error);
    if (file < 0) return nullptr;
    // The path holds the process id rather than "self", so that a debugger or
    // a sanitizer's symbolizer, which are other processes, can read the file
    // through it too; the descriptor stays open for them.
    std::string path = "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(file);
    void *handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char *reason = dlerror();
        *error = reason ? reason : "cannot load it";
        close(file);
        return nullptr;
    }
    auto open = reinterpret_cast<decltype(&qel_gui_module_open)>(dlsym(handle, QEL_GUI_MODULE_OPEN));
    if (!open) {
        *error = "it has no " QEL_GUI_MODULE_OPEN;
        return nullptr;
    }
    return open(&host);
}

}  // namespace

namespace GuiModule {

void serve(const char *programName, const char *signature) {
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [] { return wanted; });
    }
    static const QelGuiHost host = {programName, signature, _L, flush_streams_unless_busy};

    // Loading Qt must not change the interpreter's locale (numbers are
    // written and read in "C"); the interpreter thread waits meanwhile.
    std::string savedLocale = setlocale(LC_ALL, nullptr);
    std::string error;
    const QelGuiModule *opened = openModule(host, &error);
    setlocale(LC_ALL, savedLocale.c_str());

    {
        std::lock_guard<std::mutex> lock(mutex);
        if (opened) {
            openedModule.store(opened, std::memory_order_release);
        } else {
            failed = true;
            failure = error;
        }
    }
    changed.notify_all();
    if (!opened) {
        // The interpreter thread reports the failure and ends the process.
        for (;;) pause();
    }

    int status = opened->run(opened->app);
    // The loop ended without a quit request (the desktop ended the session):
    // as for any quit, end at once with the status kept so far.
    fflush(stdout);
    fflush(stderr);
    _exit(status);
}

const QelGuiModule &open() {
    if (const QelGuiModule *open = openedModule.load(std::memory_order_acquire)) return *open;
    std::string reason;
    {
        std::unique_lock<std::mutex> lock(mutex);
        wanted = true;
        changed.notify_all();
        changed.wait(lock, [] { return openedModule.load() != nullptr || failed; });
        if (!failed) return *openedModule.load();
        reason = failure;
    }
    qerrorf(FATAL, "cannot start the GUI: %s", reason.c_str());
    end_process(1);  // qerror ends the process; this only says so to the compiler
}

const QelGuiModule *opened() {
    return openedModule.load(std::memory_order_acquire);
}

}  // namespace GuiModule

// The bridge functions that pass the call on. Inside the inner block `app`
// is the module's application object: the interpreter's own is a token.

#define QI_PASS_ON(gui, name, arguments) \
    {                                    \
        void *app = (gui)->app;          \
        return (gui)->name arguments;    \
    }

// Polling: until the module is open no window exists, and qi.h gives the
// answer.
#define QI_POLLING(result, name, parameters, arguments, answer) \
    result name parameters {                                    \
        const QelGuiModule *gui = GuiModule::opened();          \
        if (!gui) return answer;                                \
        QI_PASS_ON(gui, name, arguments)                        \
    }
QI_POLLING_FUNCTIONS(QI_POLLING)
#undef QI_POLLING

#define QI_GUI(result, name, parameters, arguments) \
    result name parameters {                        \
        const QelGuiModule *gui = &GuiModule::open(); \
        QI_PASS_ON(gui, name, arguments)            \
    }
QI_GUI_FUNCTIONS(QI_GUI)
#undef QI_GUI
