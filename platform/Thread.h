// Named threads.
//
// spawn_thread starts a thread at once (there is no separate resume step) with
// a name that shows in debuggers and /proc, and a stack large enough for the
// interpreter's recursion. Threads inherit the signal mask of their creator.
#pragma once

#include "SupportDefs.h"

typedef int32 (*thread_func)(void *data);

// Starts `body(data)` on a new thread named `name` (cut to the 15 characters
// Linux keeps). Answers a positive id, or B_NO_MEMORY when no thread could be
// made. The thread runs detached.
thread_id spawn_thread(thread_func body, const char *name, void *data);
