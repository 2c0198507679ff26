/* array.cpp: arrays of numbers and strings with one to ten dimensions.
 *
 * An array symbol holds an `arraydesc`: the element count of each dimension
 * (position 0 for the last index of the source text, which varies fastest)
 * and the elements, doubles or owned texts.  DIM only ever grows an array
 * and keeps its elements.  The record itself stays in place for the life of
 * the symbol, also when DIM enlarges the array: an element lent to MID$()=,
 * TOKEN$ or SPLIT$ is found again through the record and its index vector
 * (`lent_slot`), so a subroutine that re-dimensions the array within the
 * same statement never leaves a writer holding freed storage.
 *
 * Indices travel on the value stack above an argument marker; their number
 * is counted once, at the first run of each command. */
#include "qel.h"

#include <cmath>
#include <string>

static inline bool debugging(void) { return infolevel >= DEBUG; }

arraydesc *create_array(int kind, int dimension) {
    arraydesc *ar = new arraydesc;
    ar->kind = kind == 's' || kind == 'S' ? 's' : 'd';
    ar->dimension = dimension;
    return ar;
}

/* count_args (skip_top): the entries above the argument marker, negative
 * when any of them is not a number; -1 when there is no marker. */
int count_args(int skip_top) {
    stackentry *e = stackhead ? stackhead->prev : nullptr;
    if (skip_top && e && e != stackroot) e = e->prev;
    int n = 0;
    bool all_numbers = true;
    while (e && e != stackroot && e->type != SE_FREE) {
        if (e->type != SE_NUMBER) all_numbers = false;
        n++;
        e = e->prev;
    }
    if (!e || e == stackroot) return -1;
    return all_numbers ? n : -n;
}

/* The element position of an index vector in `bounds` order:
 * i0 + b0 * (i1 + b1 * (i2 + ...)). */
int ind_to_off(const int *index, const arraydesc *ar) {
    long long offset = 0;
    for (int i = ar->dimension - 1; i >= 0; i--) offset = offset * ar->bounds[i] + index[i];
    return (int)offset;
}

void off_to_ind(int offset, const arraydesc *ar, int *index) {
    for (int i = 0; i < ar->dimension; i++) {
        index[i] = offset % ar->bounds[i];
        offset /= ar->bounds[i];
    }
}

/* The number of elements of the given bounds, or -1 when the storage would
 * not fit a signed 32-bit byte count. */
static long long element_count(const int *bounds, int dimension, size_t element_size) {
    long long limit = INT_MAX / (long long)element_size;
    long long count = 1;
    for (int i = 0; i < dimension; i++) {
        if (bounds[i] <= 0 || count > limit / bounds[i]) return -1;
        count *= bounds[i];
    }
    return count;
}

static inline size_t element_size(int kind) { return kind == 's' ? sizeof(char *) : sizeof(double); }

static long long array_elements(const arraydesc *ar) {
    long long count = 1;
    for (int i = 0; i < ar->dimension; i++) count *= ar->bounds[i];
    return count;
}

/* ------------------------------------------------------------------ */
/* DIM.                                                                */

/* Whether the new bounds differ from the array's only in the index that
 * varies slowest (the first of the source text): then every old element
 * keeps its position and the old elements are the start of the new ones. */
static bool only_first_index_grows(const arraydesc *ar, const int *bounds) {
    for (int i = 0; i < ar->dimension - 1; i++)
        if (bounds[i] != ar->bounds[i]) return false;
    return true;
}

/* Fills elements from .. to - 1 of fresh storage: 0, or an empty text each. */
static void fill_new_elements(void *storage, int kind, long long from, long long to) {
    if (kind == 's') {
        char **texts = (char **)storage;
        for (long long i = from; i < to; i++) texts[i] = my_strdup("");
    } else {
        double *numbers = (double *)storage;
        for (long long i = from; i < to; i++) numbers[i] = 0;
    }
}

/* Enlarges an array whose old elements stay where they are.  Room is
 * reserved beyond the new size, twice what was there, so that an array
 * grown by one element at a time is copied a logarithmic number of times;
 * the reserve is never handed out as elements, only the bounds are. */
static void grow_in_place(arraydesc *ar, const int *bounds, long long count) {
    size_t size = element_size(ar->kind);
    long long old_count = array_elements(ar);
    long long capacity = ar->capacity > old_count ? ar->capacity : old_count;
    if (count > capacity) {
        long long limit = INT_MAX / (long long)size;
        long long want = capacity * 2;
        if (want > limit) want = limit;
        if (want < count) want = count;
        void *storage = my_malloc((size_t)want * size);
        memcpy(storage, ar->pointer, (size_t)old_count * size);
        my_free(ar->pointer);
        ar->pointer = storage;
        capacity = want;
    }
    fill_new_elements(ar->pointer, ar->kind, old_count, count);
    ar->capacity = capacity;
    ar->bounds[ar->dimension - 1] = bounds[ar->dimension - 1];
}

/* Builds the array anew with the given bounds, moving every old element
 * to the same index vector (texts move, they are not copied). */
static void rebuild(symbol *sym, arraydesc *ar, int kind, int n, const int *bounds, long long count) {
    size_t size = element_size(kind);
    void *storage = my_malloc((size_t)count * size);
    arraydesc fresh;
    fresh.dimension = n;
    fresh.kind = kind;
    for (int i = 0; i < n; i++) fresh.bounds[i] = bounds[i];
    memset(storage, 0, (size_t)count * size);   /* null texts, or 0.0 */
    if (ar && ar->pointer) {
        /* Rows along the last index (the fastest) stay together: each is
         * copied in one block to where its first element goes. */
        long long old_count = array_elements(ar);
        long long row = ar->bounds[0];
        int index[10] = {0};
        for (long long off = 0; off < old_count; off += row) {
            off_to_ind((int)off, ar, index);
            int to = ind_to_off(index, &fresh);
            memcpy((char *)storage + (size_t)to * size, (char *)ar->pointer + (size_t)off * size,
                   (size_t)row * size);
        }
        my_free(ar->pointer);
    }
    if (kind == 's') {
        char **texts = (char **)storage;
        for (long long i = 0; i < count; i++)
            if (!texts[i]) texts[i] = my_strdup("");
    }
    if (!ar) {
        ar = create_array(kind, n);
        sym->pointer = ar;
    }
    for (int i = 0; i < 10; i++) ar->bounds[i] = fresh.bounds[i];
    ar->dimension = n;
    ar->kind = kind;
    ar->pointer = storage;
    ar->capacity = count;
}

command *create_dim(const char *name, int kind) {
    command *cmd = add_command(cDIM, name);
    cmd->tag = kind;
    cmd->args = -1;
    return cmd;
}

/* dim: create an array, or enlarge an existing one keeping its elements.
 * 'D' and 'S' (DIM, STATIC) find the name in the innermost scope, then the
 * global one, creating it globally; 'd' and 's' (LOCAL) in the innermost
 * scope only. */
void x_dim(command *cmd, void *) {
    if (cmd->args < 0) {
        int n = count_args(0);
        if (n < 0) {
            qerror(ERROR, "only numerical indices allowed for arrays");
            return;
        }
        cmd->args = n;
    }
    int n = cmd->args;
    bool local = cmd->tag == 'd' || cmd->tag == 's';
    int kind = cmd->tag == 's' || cmd->tag == 'S' ? 's' : 'd';
    symbol *sym = get_sym(cmd->name, SYM_ARRAY, local ? CREATE_LOCAL : CREATE_GLOBAL);
    if (search_label(cmd->name, 1 | 2)) {
        qerrorf(ERROR, "array '%s()' conflicts with user subroutine", strip(cmd->name));
        return;
    }
    if (n > 10) {
        qerror(ERROR, "more than 10 indices");
        return;
    }
    arraydesc *ar = (arraydesc *)sym->pointer;
    if (ar && ar->dimension != n) {
        qerrorf(ERROR, "cannot change dimension of '%s()' from %d to %d", strip(cmd->name), ar->dimension, n);
        return;
    }

    /* The sizes, last index first; each bound is the size plus 1. */
    int bounds[10] = {0};
    int bad = 0;
    for (int i = 0; i < n; i++) {
        long long bound = (long long)to_int(pop(SE_NUMBER)->value) + 1;
        if (bound <= 1) {
            if (!bad) bad = n - i;
            continue;
        }
        bounds[i] = bound > INT_MAX ? INT_MAX : (int)bound;
    }
    if (!bad && n == 0) bad = 1;
    if (bad) {
        qerrorf(ERROR, "array index %d is less or equal zero", bad);
        return;
    }
    bool grew = !ar;
    if (ar) {
        for (int i = 0; i < n; i++) {
            if (ar->bounds[i] > bounds[i])
                bounds[i] = ar->bounds[i];
            else if (bounds[i] > ar->bounds[i])
                grew = true;
        }
    }
    pop(SE_FREE);
    if (!grew) return;

    size_t size = element_size(kind);
    long long count = element_count(bounds, n, size);
    if (count < 0) {
        qerrorf(ERROR, "array '%s()' is too large", strip(cmd->name));
        return;
    }
    if (ar && ar->pointer && only_first_index_grows(ar, bounds))
        grow_in_place(ar, bounds, count);
    else
        rebuild(sym, ar, kind, n, bounds, count);
}

/* ------------------------------------------------------------------ */
/* Element access.                                                     */

command *create_doarray(const char *name, int access) {
    command *cmd = add_command(cDOARRAY, name);
    cmd->tag = access;
    cmd->args = -1;
    return cmd;
}


/* The text of an index value for the out-of-range message. */
static std::string index_text(double d) {
    if (std::isnan(d)) return "nan";
    return std::to_string(to_int(d));
}

/* doarray: read, assign or lend one element.  Stack, bottom to top: the
 * argument marker, the indices in source order, and for an assignment the
 * value. */
void x_doarray(command *cmd, void *) {
    int access = cmd->tag;
    symbol *sym = (symbol *)cmd->symbol;
    if (!sym) {
        sym = get_sym(cmd->name, SYM_ARRAY, LOOKUP);
        if (!sym || !sym->pointer) {
            qerrorf(ERROR, "'%s()' is neither array nor subroutine", strip(cmd->name));
            return;
        }
        cmd->symbol = sym;
    }
    bool assigns = access == ASSIGN_NUMBER || access == ASSIGN_STRING;
    if (cmd->args < 0) {
        int n = count_args(assigns);
        if (n < 0) {
            qerror(ERROR, "only numerical indices allowed for arrays");
            return;
        }
        cmd->args = n;
    }
    int n = cmd->args;
    if (n == 0 && (access == READ_NUMBER || access == READ_STRING)) {
        /* a() or a$() as a subroutine argument: a reference to the array. */
        pop(SE_FREE);
        stackentry *e = push();
        e->type = access == READ_NUMBER ? SE_NUMBERARRAYREF : SE_STRINGARRAYREF;
        e->pointer = my_strdup(cmd->name);
        return;
    }
    arraydesc *ar = (arraydesc *)sym->pointer;
    if (ar->dimension == 0) {
        qerrorf(ERROR, "array parameter '%s()' has not been supplied", strip(cmd->name));
        return;
    }
    if (n != ar->dimension) {
        qerrorf(ERROR, "%d indices supplied, %d expected for '%s()'", n, ar->dimension, strip(cmd->name));
        return;
    }

    double number = 0;
    char *text = nullptr;
    if (access == ASSIGN_NUMBER) {
        number = pop(SE_NUMBER)->value;
    } else if (access == ASSIGN_STRING) {
        stackentry *e = pop(SE_STRING);
        text = (char *)e->pointer; /* the entry's own copy moves into the array */
        e->pointer = nullptr;
        if (!text) text = my_strdup("");
    }

    int index[10] = {0};
    int bad = 0;
    double bad_value = 0;
    for (int i = 0; i < n; i++) {
        double d = pop(SE_NUMBER)->value;
        double t = std::trunc(d);
        if (!bad && (std::isnan(d) || t < 0 || t >= ar->bounds[i])) {
            bad = n - i;
            bad_value = d;
        }
        if (!bad) index[i] = (int)t;
    }
    if (bad) {
        my_free(text);
        qerrorf(ERROR, "index %d (=%s) out of range", bad, index_text(bad_value).c_str());
        return;
    }
    pop(SE_FREE);

    int offset = ind_to_off(index, ar);
    switch (access) {
    case READ_NUMBER: push_number(ar->kind == 's' ? 0 : ((double *)ar->pointer)[offset]); break;
    case ASSIGN_NUMBER:
        if (ar->kind != 's') ((double *)ar->pointer)[offset] = number;
        break;
    case READ_STRING: push_string_copy(ar->kind == 's' ? ((char **)ar->pointer)[offset] : ""); break;
    case ASSIGN_STRING:
        if (ar->kind == 's') {
            char **slot = &((char **)ar->pointer)[offset];
            my_free(*slot);
            *slot = text;
        } else {
            my_free(text);
        }
        break;
    case LEND_STRING: {
        /* The element is lent as a copy plus where it lives; the writer
         * finds the element again through lent_slot. */
        stackentry *e = push();
        e->type = SE_STRING;
        e->pointer = my_strdup(ar->kind == 's' ? ((char **)ar->pointer)[offset] : "");
        e->lend_array = ar->kind == 's' ? ar : nullptr;
        for (int i = 0; i < 10; i++) e->lend_index[i] = i < n ? index[i] : 0;
        break;
    }
    default: break;
    }
}

/* ------------------------------------------------------------------ */
/* ARRAYDIMENSION and ARRAYSIZE.                                       */

void x_query_array(command *cmd, void *) {
    int which = 0;
    if (cmd->type == cARRAYSIZE) which = to_int(pop(SE_NUMBER)->value);
    stackentry *e = pop(SE_ANYARRAYREF);
    std::string name(entry_text(e));
    symbol *sym = (symbol *)cmd->symbol;
    if (!sym) {
        sym = e->pointer ? get_sym(name.c_str(), SYM_ARRAY, LOOKUP) : nullptr;
        if (!sym || !sym->pointer) {
            qerrorf(ERROR, "array '%s()' is not defined", strip(name.c_str()));
            return;
        }
        cmd->symbol = sym;
    }
    arraydesc *ar = (arraydesc *)sym->pointer;
    if (cmd->type == cARRAYDIMENSION) {
        push_number(ar->dimension);
        return;
    }
    if (which < 1 || which > ar->dimension) {
        qerrorf(ERROR, "only indices between 1 and %d allowed", ar->dimension);
        return;
    }
    push_number(ar->bounds[ar->dimension - which] - 1);
}

void free_array_storage(arraydesc *ar) {
    if (ar->dimension > 0 && ar->pointer) {
        if (ar->kind == 's') {
            long long total = 1;
            for (int i = 0; i < ar->dimension; i++) total *= ar->bounds[i];
            char **texts = (char **)ar->pointer;
            for (long long i = 0; i < total; i++) my_free(texts[i]);
        }
        my_free(ar->pointer);
    }
    ar->pointer = nullptr;
    ar->capacity = 0;
}
