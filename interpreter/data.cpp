/* data.cpp: DATA, READ and RESTORE.
 *
 * DATA items are chained through `next_linked` across all files in source
 * order; each file's record keeps its own first item and read pointer, and
 * READ passes over the items of other files. */
#include "qel.h"

#include <string>

static command *last_data = nullptr;

static command *append_data(void *item, char kind) {
    command *cmd = add_command(cDATA, nullptr);
    cmd->pointer = item;
    cmd->tag = kind;
    if (last_data) last_data->next_linked = cmd;
    last_data = cmd;
    return cmd;
}

command *create_dbldata(double d) {
    double *value = (double *)my_malloc(sizeof(double));
    *value = d;
    return append_data(value, 'd');
}

command *create_strdata(const char *text) { return append_data(my_strdup(text), 's'); }

command *create_readdata(char kind) {
    command *cmd = add_command(cREADDATA, nullptr);
    cmd->tag = kind;
    return cmd;
}

void x_readdata(command *cmd, void *) {
    libfile *lib = cmd->lib;
    if (!lib) {
        qerror(ERROR, "run out of data items");
        return;
    }
    command *item = lib->datapointer;
    while (item && item->lib != lib) item = item->next_linked;
    lib->datapointer = item;
    if (!item) {
        qerror(ERROR, "run out of data items");
        return;
    }
    if (item->tag != cmd->tag) {
        qerror(ERROR, "type of READ and DATA don't match");
        return;
    }
    if (item->tag == 'd')
        push_number(*(double *)item->pointer);
    else
        push_string_copy((const char *)item->pointer);
    lib->datapointer = item->next_linked;
}

/* RESTORE [label] -> RESTORE with the label name ("" for none) */
command *create_restore(const char *label) {
    command *cmd = add_command(cRESTORE, nullptr);
    cmd->pointer = my_strdup(label);
    return cmd;
}

void x_restore(command *cmd, void *) {
    libfile *lib = cmd->lib;
    if (cmd->type == cQRESTORE) {
        if (lib) lib->datapointer = (command *)cmd->pointer;
        return;
    }
    const char *label = cmd->pointer ? (const char *)cmd->pointer : "";
    command *target = nullptr;
    if (!*label) {
        target = lib ? lib->firstdata : nullptr;
    } else {
        command *found = search_label(label, 4 | 8);
        if (!found) {
            std::string plain(label, strcspn(label, "@"));
            qerrorf(ERROR, "can't find label '%.9000s'", plain.c_str());
            return;
        }
        /* The first DATA at or after the label, if the program has any. */
        if (last_data) {
            target = found;
            while (target && target != cmdhead && target->type != cDATA) target = target->next;
            if (target == cmdhead) target = nullptr;
        }
    }
    my_free(cmd->pointer);
    cmd->pointer = target;
    retype(cmd, cQRESTORE);
    if (lib) lib->datapointer = target;
}
