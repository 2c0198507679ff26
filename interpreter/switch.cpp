/* switch.cpp: the run-time side of blocks: the conditional skip DECIDE, the
 * ON selection, FOR, SWITCH with its fall-through, BREAK and CONTINUE.
 *
 * Blocks are flat command sequences made of generated labels and GOTOs.
 * BREAK and CONTINUE carry no target: the first time one runs it scans the
 * command list for the right BREAK_HERE or CONTINUE_HERE, guided by the
 * BREAK_MARK commands that record how the loop and case nesting changes, and
 * then turns itself into a quick jump.
 *
 * A running switch keeps its value on the value stack directly above a
 * switch mark.  The mark carries the switch's id (in `value`), so that the
 * commands of a switch find their own entries and never touch another
 * activation's or another switch's: a switch body entered by GOSUB instead
 * of through its head is reported instead of corrupting the stack. */
#include "qel.h"
#include "operators.h"

#include <vector>

int in_loop = 0;

/* The ids of the switch statements being compiled, innermost last. */
static std::vector<int> switch_ids;
static int switch_counter = 1;

static inline bool debugging(void) { return infolevel >= DEBUG; }

/* ------------------------------------------------------------------ */
/* Compile time.                                                       */

/* create_break_mark (K, L): K the change of case level, L of loop level,
 * each -1, 0 or +1, packed as (K + 2) + 16 * (L + 2). */
void create_break_mark(int minor, int major) {
    command *cmd = add_command(cBREAK_MARK, nullptr);
    cmd->tag = (minor + 2) + 16 * (major + 2);
    in_loop += major;
}

void create_clean_switch_mark(int keep, int ret) {
    command *cmd = add_command(cCLEAN_SWITCH_MARK, nullptr);
    cmd->args = keep;
    cmd->tag = ret;
}

void push_switch_id(void) { switch_ids.push_back(switch_counter++); }

void pop_switch_id(void) {
    if (!switch_ids.empty()) switch_ids.pop_back();
}

int get_switch_id(void) { return switch_ids.empty() ? 0 : switch_ids.back(); }

static inline int mark_case_change(const command *mark) { return (mark->tag & 15) - 2; }
static inline int mark_loop_change(const command *mark) { return ((mark->tag >> 4) & 15) - 2; }

/* ------------------------------------------------------------------ */
/* Value-stack helpers.                                                */

static inline stackentry *top_entry(void) {
    stackentry *top = stackhead ? stackhead->prev : nullptr;
    return top == stackroot ? nullptr : top;
}

static inline void move_contents(stackentry *to, const stackentry *from) {
    stackentry *next = to->next, *prev = to->prev;
    *to = *from;
    to->next = next;
    to->prev = prev;
}

/* Releases what a removed entry owns; a matched string switch value owns
 * its text like the string it was. */
static void release_entry(stackentry *e) {
    switch (e->type) {
    case SE_STRING:
    case SE_STRINGARRAYREF:
    case SE_NUMBERARRAYREF:
    case SE_LABEL:
    case SE_SWITCHSTRING:
        my_free(e->pointer);
        break;
    default: break;
    }
    e->pointer = nullptr;
    e->slot = nullptr;
    e->lend_array = nullptr;
    e->type = SE_FREE;
}

/* Removes the entries from `lowest` up to, not including, the top `keep`
 * entries, which move down into their place.  The cells become free cells. */
static void remove_entries(stackentry *lowest, int keep) {
    stackentry *first_kept = stackhead;
    for (int i = 0; i < keep; i++) first_kept = first_kept->prev;
    if (lowest == first_kept) return;
    for (stackentry *e = lowest; e != first_kept; e = e->next) release_entry(e);
    stackentry *to = lowest;
    for (stackentry *from = first_kept; from != stackhead; from = from->next) {
        move_contents(to, from);
        from->pointer = nullptr;
        from->slot = nullptr;
        from->lend_array = nullptr;
        from->type = SE_FREE;
        to = to->next;
    }
    stackhead = to;
}

/* The switch mark of switch `id`, searching down from `from`; none when a
 * subroutine's return entry or the root comes first (the switch was not
 * entered through its head in this activation). */
static stackentry *find_switch_mark(int id, stackentry *from) {
    for (stackentry *e = from; e && e != stackroot; e = e->prev) {
        if (e->type == SE_RETCALL) return nullptr;
        if (e->type == SE_SWITCHMARK && (int)e->value == id) return e;
    }
    return nullptr;
}

static void not_entered_through_head(void) { qerror(ERROR, "cannot jump into switch-statement"); }

/* ------------------------------------------------------------------ */
/* DECIDE, ON, SKIPONCE.                                               */

/* decide: a number not 0 skips the next command. */
void x_decide(command *, void *) {
    if (pop(SE_NUMBER)->value != 0) current = current->next;
}

/* skipper: ON n GOTO/GOSUB.  The targets are GOTO (or GOSUB), FINDNOP pairs
 * ended by a NOP; n of 1 or less takes the first, n beyond the list the
 * last.  The loop runs the selected command next. */
void skipper(void) {
    int n = to_int(pop(SE_NUMBER)->value);
    command *selected = current->next;
    for (int i = 1; i < n; i++) {
        command *findnop = selected->next;
        command *candidate = findnop ? findnop->next : nullptr;
        if (!candidate || candidate == cmdhead || candidate->type == cNOP) break;
        selected = candidate;
    }
    current = selected;
}

/* findnop: continue after the NOP that ends the ON list. */
void x_findnop(command *cmd, void *) {
    if (!cmd->jump) {
        command *c = cmd->next;
        while (c && c != cmdhead && c->type != cNOP) c = c->next;
        cmd->jump = (c && c != cmdhead) ? c : lastcmd;
    }
    current = cmd->jump;
}

void x_skiponce(command *cmd, void *) {
    if (cmd->tag) current = current->next;
    cmd->tag = 0;
}

/* resetskiponce: arm the SKIPONCE of this FOR statement. */
void x_resetskiponce(command *cmd, void *) {
    if (!cmd->jump) {
        command *c = cmd->next;
        while (c && c != cmdhead && c->type != cSKIPONCE) c = c->next;
        if (!c || c == cmdhead) return;
        cmd->jump = c;
    }
    cmd->jump->tag = 1;
}

/* ------------------------------------------------------------------ */
/* FOR.  While its head runs the stack holds start, end and step (bottom
 * to top) and then the loop variable's value.                         */

static stackentry *entry_below(stackentry *e, int n) {
    for (int i = 0; i < n && e; i++) {
        e = e->prev;
        if (e == stackroot) e = nullptr;
    }
    if (!e) qerror(FATAL, "Popped too much.");
    return e;
}

/* startfor: push start - step, which the first increment turns into start.
 * When that increment cannot change the value either (operators.h), the
 * loop's FORINCREMENT is told so, and the first pass still runs. */
void x_startfor(command *cmd, void *) {
    stackentry *step = top_entry();
    if (!step) qerror(FATAL, "Popped too much.");
    stackentry *start = entry_below(step, 2);
    double first = start->value - step->value;
    if (for_step_lost(first, first + step->value, step->value)) {
        command *inc = cmd->next;
        while (inc != cmdhead && inc->type != cFORINCREMENT) inc = inc->next;
        if (inc != cmdhead) inc->tag = 1;
    }
    push_number(first);
}

/* forincrement: add the step (below the top) to the loop value (on top). */
void x_forincrement(command *cmd, void *) {
    stackentry *value = top_entry();
    if (!value) qerror(FATAL, "Popped too much.");
    stackentry *step = entry_below(value, 1);
    for_increment(cmd, value, step);
}

/* forcheck: pop the value, the step and the end; the start on top becomes
 * 1 while the value lies between start and end in the step's direction. */
void x_forcheck(command *, void *) {
    double v = pop(SE_NUMBER)->value;
    double step = pop(SE_NUMBER)->value;
    double end = pop(SE_NUMBER)->value;
    stackentry *start = top_entry();
    if (!start) qerror(FATAL, "Popped too much.");
    start->type = SE_NUMBER;
    start->value = for_in_range(v, start->value, end, step) ? 1 : 0;
}

/* ------------------------------------------------------------------ */
/* SWITCH.                                                             */

void x_push_switch_mark(command *cmd, void *) {
    stackentry *e = push();
    e->type = SE_SWITCHMARK;
    e->value = cmd->switch_id;
}

/* switch_compare: pop a case value and compare it with the switch value on
 * top, which stays; a value already matched matches every later case. */
void x_switch_compare(command *, void *) {
    stackentry *c = pop(SE_ANY);
    stackentry *sw = top_entry();
    int st = sw ? sw->type : SE_ROOT;
    int result = 0;
    if ((st == SE_STRING || st == SE_SWITCHSTRING) && c->type == SE_STRING) {
        result = st == SE_SWITCHSTRING ||
                 !strcmp(entry_text(sw), entry_text(c));
    } else if ((st == SE_NUMBER || st == SE_SWITCHNUMBER) && c->type == SE_NUMBER) {
        result = st == SE_SWITCHNUMBER || sw->value == c->value;
    } else {
        qerror(ERROR, "Cannot mix strings and numbers in a single switch statement");
    }
    push_number(result);
}

/* next_case: at the end of a case body the switch value becomes matched. */
void x_next_case(command *cmd, void *) {
    stackentry *mark = find_switch_mark(cmd->switch_id, top_entry());
    stackentry *value = mark ? mark->next : nullptr;
    if (!value || value == stackhead) {
        not_entered_through_head();
        return;
    }
    switch (value->type) {
    case SE_STRING:
    case SE_SWITCHSTRING: value->type = SE_SWITCHSTRING; break;
    case SE_NUMBER:
    case SE_SWITCHNUMBER: value->type = SE_SWITCHNUMBER; break;
    default: not_entered_through_head(); break;
    }
}

/* clean_switch_mark (keep k, return r): set the top k entries aside, remove
 * the switch's entries (r 0: down to and including its mark) or everything
 * above the return entry that the following RETURN pops (r 1), and put the
 * k entries back. */
void x_clean_switch_mark(command *cmd, void *) {
    int keep = cmd->args;
    stackentry *below = stackhead;
    for (int i = 0; i < keep; i++) {
        below = below->prev;
        if (!below || below == stackroot) qerror(FATAL, "Popped too much.");
    }
    below = below->prev;
    if (!cmd->tag) {
        stackentry *mark = find_switch_mark(cmd->switch_id, below);
        if (!mark) {
            not_entered_through_head();
            return;
        }
        remove_entries(mark, keep);
        return;
    }
    /* Outside subroutines the RETURN itself follows; inside one the
     * subroutine's return sequence. */
    bool gosub = cmd->next && cmd->next->type == cRETURN;
    int wanted = gosub ? SE_RETGOSUB : SE_RETCALL;
    stackentry *e = below;
    while (e && e != stackroot && e->type != wanted && !(gosub && e->type == SE_RETCALL)) e = e->prev;
    if (!e || e == stackroot || e->type != wanted) {
        qerror(ERROR, gosub ? "RETURN without GOSUB" : "RETURN from a subroutine without CALL");
        return;
    }
    remove_entries(e->next, keep);
}

/* ------------------------------------------------------------------ */
/* BREAK, MINOR_BREAK and CONTINUE.                                    */

/* mybreak: BREAK leaves the innermost loop or switch; MINOR_BREAK goes on
 * to the next CASE, DEFAULT or END SWITCH of its own switch. */
void x_mybreak(command *cmd, void *) {
    int level = cmd->type == cBREAK ? 1 : 0;
    int total = 0;
    command *c = cmd->next;
    for (; c && c != cmdhead; c = c->next) {
        if (c->type == cBREAK_HERE && level == 0 && total == 0) break;
        if (c->type == cBREAK_MARK) {
            int k = mark_case_change(c), l = mark_loop_change(c);
            if (level == 0) total += k;
            level += l;
            if (debugging()) qerrorf(DEBUG, "searching break-mark: diff(%d,%d), total(%d,%d)", k, l, total, level);
        }
    }
    if (!c || c == cmdhead) {
        qerror(FATAL, "break has left program");
        return;
    }
    retype(cmd, cQGOTO);
    cmd->jump = c;
    if (debugging()) qerror(DEBUG, "converting cBREAK to cQGOTO");
    current = c;
}

/* mycontinue: go to the head of the innermost FOR, WHILE, REPEAT or DO
 * loop; switch statements never count as loops here. */
void x_mycontinue(command *cmd, void *) {
    if (!cmd->jump) {
        int level = -1;
        std::vector<int> left;
        command *c = cmd->prev;
        for (; c; c = c->prev) {
            if (c->type == cCONTINUE_HERE && level == 0) break;
            if (c->type == cBREAK_MARK) level += mark_loop_change(c);
            if (c->type == cCONTINUE_CORRECTION && level == -1) {
                level--;
                left.push_back(c->switch_id);
            }
        }
        if (!c) {
            qerror(FATAL, "continue has left program");
            return;
        }
        cmd->jump = c;
        if (debugging()) qerror(DEBUG, "converting cCONTINUE to cQGOTO");
        /* A CONTINUE that leaves switches keeps their ids, innermost
         * first: their entries are removed every time it runs.  Commands
         * are never freed, and neither is this. */
        if (left.empty())
            retype(cmd, cQGOTO);
        else
            cmd->pointer = new std::vector<int>(left);
    }
    const std::vector<int> *left = (const std::vector<int> *)cmd->pointer;
    for (size_t i = 0; left && i < left->size(); i++) {
        stackentry *mark = find_switch_mark((*left)[i], top_entry());
        if (!mark) {
            not_entered_through_head();
            return;
        }
        remove_entries(mark, 0);
    }
    current = cmd->jump;
}
