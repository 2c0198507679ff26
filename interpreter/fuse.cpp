/* fuse.cpp: finding the runs of commands that the loop does in one step
 * (see fuse.h for what each step stands for). */
#include "qel.h"
#include "fuse.h"

#include <algorithm>
#include <vector>

static bool real(const command *c) { return c && c != cmdhead; }

static bool is_operand(const command *c) { return real(c) && (c->type == cPUSHDBL || c->type == cPUSHDBLSYM); }

/* 0 to 3 for DBLADD, DBLMIN, DBLMUL, DBLDIV; -1 for anything else. */
static int arith_index(const command *c) {
    static_assert(cDBLMIN == cDBLADD + 1 && cDBLMUL == cDBLADD + 2 && cDBLDIV == cDBLADD + 3, "FUSED_ARITH's order");
    return real(c) && c->type >= cDBLADD && c->type <= cDBLDIV ? c->type - cDBLADD : -1;
}

/* 0 to 5 for LT, GT, LE, GE, EQ, NE. */
static int rel_index(const command *c) {
    static_assert(cGT == cLT + 1 && cLE == cLT + 2 && cGE == cLT + 3 && cEQ == cLT + 4 && cNE == cLT + 5,
                  "FUSED_REL's order");
    return real(c) && c->type >= cLT && c->type <= cNE ? c->type - cLT : -1;
}

static bool is_type(const command *c, int type) { return real(c) && c->type == type; }

/* A DECIDE that the grammar follows with its GOTO. */
static bool is_decide(const command *c) { return is_type(c, cDECIDE) && real(c->next); }

/* The AND or OR right after the comparison rel (past the label that the
 * left side's GOTO lands on) when a DECIDE follows it; else none. */
static command *logic_then_decide(command *rel) {
    command *l = skip_passive(rel->next);
    if (!real(l) || (l->type != cAND && l->type != cOR) || !is_decide(l->next)) return nullptr;
    return l;
}

/* Whether c is the ANDSHORT or ORSHORT of a left side, whose GOTO lands in
 * front of the AND or OR of the same expression; if so, it is given where
 * a deciding left side goes on (fuse.h). */
static bool is_shortcut(command *c) {
    if (!real(c) || (c->type != cANDSHORT && c->type != cORSHORT)) return false;
    command *jump = c->next, *label = nullptr;
    if (is_type(jump, cQGOTO))
        label = jump->jump;
    else if (is_type(jump, cGOTO) && jump->pointer)
        label = search_label((const char *)jump->pointer, FIND_SUB | FIND_SUBLINK | FIND_LABEL);
    if (!real(label) || label->type != cLABEL || label->switch_id != jump->switch_id) return false;
    command *l = skip_passive(label->next);
    if (!is_type(l, c->type == cANDSHORT ? cAND : cOR)) return false;
    /* "and" is decided by a 0, "or" by a 1, which is also the result. */
    const bool result = l->type == cOR;
    if (is_decide(l->next)) {
        c->after = result ? l->next->next->next : l->next->next;
        c->with = nullptr;
    } else {
        c->after = l->next;
        c->with = c;
    }
    return true;
}

/* The ops of one operator, in the order fuse.h lists them. */
static unsigned short arith_op(int index, int variant) {
    return (unsigned short)(fTOP_ADD + index * 5 + variant);
}
static unsigned short rel_op(int index, int variant) {
    return (unsigned short)(fLT_DECIDE + index * 3 + variant);
}
/* which: 0 for k; ANDSHORT, 1 for k; ORSHORT, 2 for k; AND; DECIDE and 3
 * for k; OR; DECIDE. */
static unsigned short logic_op(int index, int variant, int which) {
    static_assert(fGT_SHORT_AND == fLT_SHORT_AND + 12 && fLT_SHORT_OR == fLT_SHORT_AND + 3 &&
                      fLT_AND_DECIDE == fLT_SHORT_AND + 6 && fLT_OR_DECIDE == fLT_SHORT_AND + 9,
                  "FUSED_LOGIC_STEPS's order");
    return (unsigned short)(fLT_SHORT_AND + index * 12 + which * 3 + variant);
}

static void set(command *c, unsigned short op, command *after, command *with = nullptr) {
    c->op = op;
    c->after = after;
    c->with = with;
}

/* Fuses a comparison of the given variant (0 on the stack, 1 with one
 * operand, 2 with two) that starts at c and ends with rel into the left
 * or right side of an "and" or "or"; false when it is neither. */
static bool fuse_logic_side(command *c, command *rel, int variant, command *with) {
    int r = rel_index(rel);
    if (r < 0) return false;
    if (is_shortcut(rel->next)) {
        set(c, logic_op(r, variant, rel->next->type == cANDSHORT ? 0 : 1), rel->next, with);
        return true;
    }
    if (command *l = logic_then_decide(rel)) {
        set(c, logic_op(r, variant, l->type == cAND ? 2 : 3), l->next->next, with);
        return true;
    }
    return false;
}

static bool caches_symbol(const command *c);

static command **null_ended(const std::vector<command *> &list) {
    command **copy = new command *[list.size()];
    std::copy(list.begin(), list.end(), copy);
    return copy;
}

/* The commands of the sub (its chain of named commands, which starts at
 * CLEARREFS) that read or write numparams and each parameter: the step
 * hands them the new symbols right away, which is what their first lookup
 * in this activation would find.  The rest of the chain is cleared as
 * CLEARREFS would. */
static sub_frame *make_frame(command *refs, command *numparam, command *first) {
    std::vector<command *> users, others;
    /* The POPDBLSYM or POPSTRSYM of each parameter runs only on the
     * commands' own way in, right after CLEARREFS: neither list needs it. */
    std::vector<const command *> taken;
    for (command *r = first; r->args != SE_FREE; r = r->next->next->next) taken.push_back(r->next->next);
    auto collect = [&](const char *name, bool number) {
        for (command *c = refs->next_named; c; c = c->next_named) {
            if (c->name != name || std::find(taken.begin(), taken.end(), c) != taken.end()) continue;
            if (number ? (c->type == cPUSHDBLSYM || c->type == cPOPDBLSYM)
                       : (c->type == cPUSHSTRSYM || c->type == cPOPSTRSYM)) {
                users.push_back(c);
                taken.push_back(c);
            }
        }
        users.push_back(nullptr);
    };
    sub_frame *frame = new sub_frame;
    std::vector<const char *> names{numparam->name};
    std::vector<int> kinds;
    collect(numparam->name, true);
    for (command *r = first; r->args != SE_FREE; r = r->next->next->next) {
        collect(r->next->name, r->args == SE_NUMBER);
        names.push_back(r->next->name);
        kinds.push_back(r->args);
    }
    frame->symbols = (int)names.size();
    frame->names = new const char *[names.size()];
    std::copy(names.begin(), names.end(), frame->names);
    frame->kinds = new int[kinds.size() + 1];
    std::copy(kinds.begin(), kinds.end(), frame->kinds);
    frame->strings = std::find(kinds.begin(), kinds.end(), (int)SE_STRING) != kinds.end();
    frame->slots = new symbol[names.size()];
    for (size_t i = 0; i < names.size(); i++) {
        frame->slots[i].type = i == 0 || kinds[i - 1] == SE_NUMBER ? SYM_NUMBER : SYM_STRING;
        frame->slots[i].name = (char *)names[i];
    }
    for (command *c = refs->next_named; c; c = c->next_named)
        if (caches_symbol(c) && std::find(taken.begin(), taken.end(), c) == taken.end()) others.push_back(c);
    others.push_back(nullptr);
    frame->users = null_ended(users);
    frame->others = null_ended(others);
    return frame;
}

/* Whether a command may keep a resolved symbol in `symbol`, which
 * CLEARREFS must then forget. */
static bool caches_symbol(const command *c) {
    switch (c->type) {
    case cPUSHDBLSYM:
    case cPOPDBLSYM:
    case cPUSHSTRSYM:
    case cPOPSTRSYM:
    case cPUSHSTRPTR:
    case cDOARRAY:
    case cARRAYDIMENSION:
    case cARRAYSIZE:
        return true;
    case cFUNCTION_OR_ARRAY:
    case cSTRINGFUNCTION_OR_ARRAY:
        /* It becomes a call, which caches nothing, when a subroutine of
         * that name exists (subroutines are never taken away). */
        return !search_label(c->name, FIND_SUB | FIND_SUBLINK);
    default:
        return false;
    }
}

/* PUSHSYMLIST; CLEARREFS; NUMPARAM; then per number or string parameter
 * REQUIRE, MAKELOCAL and POPDBLSYM or POPSTRSYM; then REQUIRE of the
 * argument marker and POP.  Array parameters, and names that MAKELOCAL
 * would report as defined twice, are left to the commands. */
static bool fuse_enter_sub(command *c) {
    command *refs = c->next;
    if (!is_type(refs, cCLEARREFS)) return false;
    command *numparam = refs->next;
    if (!is_type(numparam, cNUMPARAM)) return false;
    command *first = numparam->next;
    command *r = first;
    for (;;) {
        if (!is_type(r, cREQUIRE)) return false;
        if (r->args == SE_FREE) break;
        command *local = r->next, *pop = real(local) ? local->next : nullptr;
        if (!is_type(local, cMAKELOCAL) || !real(pop)) return false;
        bool number = r->args == SE_NUMBER && local->args == SYM_NUMBER && pop->type == cPOPDBLSYM;
        bool string = r->args == SE_STRING && local->args == SYM_STRING && pop->type == cPOPSTRSYM;
        if (!(number || string) || !local->name || pop->name != local->name) return false;
        if (local->name == numparam->name) return false;
        for (command *q = first; q != r; q = q->next->next->next)
            if (q->next->name == local->name && q->next->args == local->args) return false;
        r = pop->next;
    }
    command *pop_marker = r->next;
    if (!is_type(pop_marker, cPOP) || !real(pop_marker->next)) return false;
    set(c, fENTER_SUB, pop_marker->next, first);
    c->pointer = make_frame(refs, numparam, first);
    return true;
}

/* CLEARREFS; POPSYMLIST; RETVAL; RET_FROM_FUN: every way out of a sub. */
static bool fuse_leave_sub(command *c) {
    /* The CLEARREFS on the way out leads back to the one on the way in. */
    command *entry = c->next_named;
    if (is_type(entry, cCLEARREFS) && entry->prev && entry->prev->op == fENTER_SUB) c->pointer = entry->prev->pointer;
    command *pop = c->next;
    if (!is_type(pop, cPOPSYMLIST)) return false;
    command *retval = pop->next;
    if (!is_type(retval, cRETVAL)) return false;
    command *ret = retval->next;
    if (!is_type(ret, cRET_FROM_FUN)) return false;
    set(c, fLEAVE_SUB, ret->next, retval);
    return true;
}

/* The head of a FOR loop after its start, end and step were pushed. */
static bool fuse_for_step(command *c) {
    command *inc = c->next;
    if (!is_type(inc, cFORINCREMENT)) return false;
    command *store = inc->next;
    if (!is_type(store, cPOPDBLSYM) || store->name != c->name) return false;
    command *load = store->next;
    if (!is_type(load, cPUSHDBLSYM) || load->name != c->name) return false;
    command *check = load->next;
    if (!is_type(check, cFORCHECK)) return false;
    command *decide = check->next;
    if (!is_decide(decide)) return false;
    set(c, fFOR_STEP, decide->next, store);
    return true;
}

/* A numeric array read as an expression writes it: DOARRAY, or the
 * FUNCTION_OR_ARRAY that becomes one at its first run. */
static bool is_element_read(const command *c, int indices) {
    if (!real(c)) return false;
    if (c->type == cFUNCTION_OR_ARRAY) return true;
    return c->type == cDOARRAY && c->tag == READ_NUMBER && (c->args == indices || c->args < 0);
}

/* What a command that reads no variable it could change and jumps nowhere
 * takes from the stack and puts there; false for any other command. */
static bool pure_effect(const command *c, int *pops, int *pushes) {
    *pushes = 1;
    switch (c->type) {
    case cPUSHDBL:
    case cPUSHDBLSYM:
    case cPUSHSTR:
    case cPUSHSTRSYM:
        *pops = 0;
        return true;
    case cDBLADD:
    case cDBLMIN:
    case cDBLMUL:
    case cDBLDIV:
    case cDBLPOW:
    case cLT:
    case cGT:
    case cLE:
    case cGE:
    case cEQ:
    case cNE:
    case cSTREQ:
    case cSTRNE:
    case cSTRLT:
    case cSTRLE:
    case cSTRGT:
    case cSTRGE:
    case cCONCAT:
        *pops = 2;
        return true;
    case cFUNCTION:
        *pops = function_arity(c->args);
        return *pops >= 0;
    default:
        return false;
    }
}

/* Whether c ends an argument list or index list that began with the
 * argument marker of PUSHFREE: a subroutine call or an array read, which
 * leaves one entry in place of the marker and what lies above it. */
static bool ends_argument_list(const command *c) {
    switch (c->type) {
    case cFUNCTION_OR_ARRAY:
    case cSTRINGFUNCTION_OR_ARRAY:
    case cCALL:
    case cQCALL:
        return true;
    case cDOARRAY:
        return c->tag == READ_NUMBER || c->tag == READ_STRING;
    default:
        return false;
    }
}

/* A string variable v pushed for an expression:
 * - v = v + expression: the text of v is appended to in place instead of
 *   being copied onto the stack and back; so is v = v + e1 + e2 + ...,
 *   each piece in turn.  The one rule: no later piece may see v with the
 *   earlier pieces already added, so a piece after the first neither reads
 *   v nor calls a subroutine (which could).  The first piece may be
 *   anything an expression holds; when it calls a subroutine or reads an
 *   array element (a name that may turn out to be a subroutine), the
 *   append is kept among the appends in progress, so that a store into v
 *   made by that subroutine first gives the entry of v a copy of the text
 *   it stands for (text_store_ahead);
 * - a built-in function taking v as an argument (len, mid$, val, ...)
 *   reads the text of v where it is, instead of a copy, when nothing
 *   before it can change v.
 * Either way the entry pushed for v holds no text of its own, only where
 * v keeps it, and goes to that CONCAT or FUNCTION and nowhere else. */
static bool fuse_string_variable(command *c) {
    int depth = 1; /* the entries from the one pushed for v up */
    std::vector<int> markers; /* depth below each open argument marker */
    std::vector<command *> pieces; /* CONCATs that add a piece to v and go on */
    bool calls = false; /* whether the first piece may call a subroutine */
    command *d = c->next;
    for (int steps = 0; real(d) && steps < 256; steps++, d = d->next) {
        if (d->type == cCONCAT && depth == 2 && markers.empty()) {
            command *store = d->next;
            if (is_type(store, cPOPSTRSYM) && store->name == c->name) {
                set(c, calls ? fAPPEND_CALLS_START : fAPPEND_START, c->next);
                for (command *piece : pieces) set(piece, fAPPEND_PIECE, piece->next);
                set(d, fAPPEND_END, store->next);
                return true;
            }
            pieces.push_back(d);
            depth = 1;
            continue;
        }
        if (!pieces.empty() && d->type == cPUSHSTRSYM && d->name == c->name) return false;
        switch (d->type) {
        case cPUSHFREE:
            markers.push_back(depth);
            depth++;
            continue;
        case cPUSHARRAYREF:
            if (markers.empty()) return false;
            depth++;
            continue;
        case cANDSHORT:
        case cORSHORT:
            /* Its GOTO is passed over: the right side follows, and both
             * ways meet again at the AND or OR. */
            if (!is_type(d->next, cGOTO)) return false;
            d = d->next;
            steps++;
            continue;
        case cLABEL:
            continue;
        case cAND:
        case cOR:
            if (depth - 2 < (markers.empty() ? 1 : markers.back() + 1)) return false;
            depth--;
            continue;
        case cNOT:
        case cNEGATE:
            if (depth - 1 < (markers.empty() ? 1 : markers.back() + 1)) return false;
            continue;
        default:
            break;
        }
        if (ends_argument_list(d)) {
            if (markers.empty() || !pieces.empty()) return false;
            depth = markers.back() + 1;
            markers.pop_back();
            calls = true;
            continue;
        }
        int pops, pushes;
        if (!pure_effect(d, &pops, &pushes)) return false;
        if (pops >= depth) {
            if (d->type != cFUNCTION || !pieces.empty() || calls || !markers.empty()) return false;
            set(c, fLEND_TEXT, c->next);
            return true;
        }
        if (!markers.empty() && depth - pops <= markers.back()) return false;
        depth += pushes - pops;
    }
    return false;
}

/* An assignment of a number to an element with the given number of
 * indices. */
static bool is_element_store(const command *c, int indices) {
    return real(c) && c->type == cDOARRAY && c->tag == ASSIGN_NUMBER && (c->args == indices || c->args < 0);
}

static void fuse_one(command *c) {
    switch (c->type) {
    case cPUSHSYMLIST:
        fuse_enter_sub(c);
        return;
    case cCLEARREFS:
        fuse_leave_sub(c);
        return;
    case cPUSHSTRSYM:
        fuse_string_variable(c);
        return;
    case cPUSHFREE: {
        command *o1 = c->next;
        if (!is_operand(o1)) return;
        command *o2 = o1->next;
        if (is_operand(o2)) {
            command *o3 = o2->next;
            if (is_element_read(o3, 2))
                set(c, fELEMENT2, o3->next, o2);
            else if (is_element_store(o3, 1))
                set(c, fSTORE_ELEMENT1, o3->next, o2);
            else if (is_operand(o3) && is_element_store(o3->next, 2))
                set(c, fSTORE_ELEMENT2, o3->next->next, o2);
            else
                set(c, fMARK_OPERANDS, o3, o2);
        } else if (is_element_read(o2, 1)) {
            set(c, fELEMENT1, o2->next, o1);
        } else {
            set(c, fMARK_OPERAND, o2, o1);
        }
        return;
    }
    default: break;
    }

    if (c->type == cPUSHDBLSYM && fuse_for_step(c)) return;
    if (is_operand(c) && is_operand(c->next) && is_operand(c->next->next) && is_type(c->next->next->next, cSKIPONCE)) {
        set(c, fFOR_HEAD, c->next->next->next, c->next);
        return;
    }
    if (is_operand(c) && is_operand(c->next) && is_type(c->next->next, cSKIPONCE)) {
        set(c, fFOR_HEAD2, c->next->next, c->next);
        return;
    }

    if (is_operand(c)) {
        command *o2 = c->next;
        if (is_operand(o2)) {
            command *op = o2->next;
            int a = arith_index(op), r = rel_index(op);
            if (a >= 0 && is_type(op->next, cPOPDBLSYM)) {
                set(c, arith_op(a, 4), op->next->next, o2);
                return;
            }
            if (r >= 0 && is_decide(op->next)) {
                set(c, rel_op(r, 2), op->next->next, o2);
                return;
            }
            if (fuse_logic_side(c, op, 2, o2)) return;
            if (a >= 0) {
                set(c, arith_op(a, 1), op->next, o2);
                return;
            }
        }
        int a = arith_index(o2), r = rel_index(o2);
        if (a >= 0 && is_type(o2->next, cPOPDBLSYM)) {
            set(c, arith_op(a, 3), o2->next->next);
            return;
        }
        if (r >= 0 && is_decide(o2->next)) {
            set(c, rel_op(r, 1), o2->next->next);
            return;
        }
        if (fuse_logic_side(c, o2, 1, nullptr)) return;
        if (a >= 0) {
            set(c, arith_op(a, 0), o2->next);
            return;
        }
        if (is_type(o2, cPOPDBLSYM)) set(c, fCOPY, o2->next);
        return;
    }

    int a = arith_index(c), r = rel_index(c);
    if (a >= 0 && is_type(c->next, cPOPDBLSYM))
        set(c, arith_op(a, 2), c->next->next);
    else if (r >= 0 && is_decide(c->next))
        set(c, rel_op(r, 0), c->next->next);
    else if (fuse_logic_side(c, c, 0, nullptr))
        return;
    else if ((c->type == cAND || c->type == cOR) && is_decide(c->next))
        set(c, c->type == cAND ? fAND_DECIDE : fOR_DECIDE, c->next->next);
}

void fuse_commands(command *first) {
    for (command *c = first; real(c); c = c->next) {
        c->op = (unsigned short)c->type;
        if (c->type == cPUSHDBL) c->symbol = c->pointer;
    }
    /* With debugging on, every command runs by itself. */
    if (infolevel >= DEBUG) return;
    /* What CLEARREFS reports it went through stays what the whole chain
     * holds. */
    for (command *c = first; real(c); c = c->next) {
        if (c->type != cCLEARREFS) continue;
        int count = 0;
        for (command *d = c->next_named; d; d = d->next_named) count++;
        c->args = count + 1;
    }
    for (command *c = first; real(c); c = c->next) fuse_one(c);
    /* CLEARREFS only needs to go through the commands that cache. */
    for (command *c = first; real(c); c = c->next)
        while (c->next_named && !caches_symbol(c->next_named)) c->next_named = c->next_named->next_named;
}

void unfuse_commands(void) {
    for (command *c = cmdroot; real(c); c = c->next) c->op = (unsigned short)c->type;
    /* Appends in progress end by the commands, which want a text of their
     * own in the entry of the variable. */
    for (stackentry *e : appends_in_progress)
        if (e->slot && !e->pointer) {
            e->pointer = my_strdup(*e->slot);
            e->slot = nullptr;
        }
    appends_in_progress.clear();
}
