// Named threads, for the executable's interpreter thread.
//
// spawn_thread starts a thread at once (there is no separate resume step) with
// a name that shows in debuggers and /proc, and a stack large enough for the
// interpreter's recursion. Threads inherit the signal mask of their creator.
#pragma once

typedef int (*thread_func)(void *data);

// Starts `body(data)` on a new thread named `name` (cut to the 15 characters
// Linux keeps). False when no thread could be made. The thread runs
// detached.
bool spawn_thread(thread_func body, const char *name, void *data);
