// The body of the interpreter thread.
#include <cstdint>

#include "List.h"
#include "QelInterface.h"

int mmain(int argc, char **argv, void *app);  // the interpreter's main routine

// The start list holds the argument count, the argument vector and the
// application object. The interpreter's run ends in qi_exit, which ends the
// process; should mmain ever come back, its result ends the process the same
// way rather than leaving the application running without a program.
int32 interpreter(void *startList) {
    BList *start = static_cast<BList *>(startList);
    int argc = int(reinterpret_cast<intptr_t>(start->ItemAt(0)));
    char **argv = static_cast<char **>(start->ItemAt(1));
    QelInterface *app = static_cast<QelInterface *>(start->ItemAt(2));
    int result = mmain(argc, argv, app);
    app->KillThread(result);
}
