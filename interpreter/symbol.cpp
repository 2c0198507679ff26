/* symbol.cpp: variables and their scopes.
 *
 * There is one global scope for the whole run and one more for every active
 * subroutine call, stacked innermost first.  Names are looked up at run time
 * on first use and the value slot is cached in the command that asked;
 * CLEARREFS drops those caches when a subroutine is entered and left, so that
 * every activation finds its own locals. */
#include "qel.h"
#include "fuse.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

symlist *symroot = nullptr, *symhead = nullptr;

/* Every name a symbol or a command carries is interned: one lasting copy
 * per distinct text, so that symbols compare names by address and no call
 * copies or frees a name. */
static std::unordered_set<std::string> *intern_texts;
static std::unordered_set<const char *> *intern_addresses;

const char *intern_name(const char *name) {
    if (!intern_texts) {
        intern_texts = new std::unordered_set<std::string>;
        intern_addresses = new std::unordered_set<const char *>;
    }
    if (intern_addresses->count(name)) return name;
    const char *text = intern_texts->emplace(name).first->c_str();
    intern_addresses->insert(text);
    return text;
}

/* Symbols and scopes come and go with every subroutine call: keep the
 * released records for reuse. */
symbol *spare_symbols = nullptr;
static symlist *free_scopes = nullptr;

/* A hash of a scope's symbols by type and name, so that a large global scope
 * does not make each first lookup walk every symbol.  The list itself keeps
 * the creation order that the dump shows. */
struct symbol_index {
    std::unordered_map<const char *, symbol *> by_name[4]; /* per symbol type */
};

static const char *array_suffix(int type) { return type == SYM_ARRAY ? "()" : ""; }

/* A fresh symbol for a name that is interned already. */
static symbol *new_symbol(int type, const char *interned) {
    symbol *s = spare_symbols;
    if (s) {
        spare_symbols = s->next;
        *s = symbol();
    } else {
        s = fresh_record<symbol, 64>();
    }
    s->type = type;
    s->name = (char *)interned;
    return s;
}

symbol *create_symbol(int type, const char *name) { return new_symbol(type, intern_name(name)); }

static inline symbol *search_scope(symlist *scope, const char *name, int type, int *searched) {
    if (scope->index) {
        auto &names = scope->index->by_name[type & 3];
        auto it = names.find(name);
        *searched += 1;
        return it == names.end() ? nullptr : it->second;
    }
    for (symbol *s = scope->first; s; s = s->next) {
        (*searched)++;
        if (s->name == name && s->type == type) return s;
    }
    return nullptr;
}

static void append_symbol(symlist *scope, symbol *s) {
    link_at_end(scope, s);
    if (scope->index) {
        scope->index->by_name[s->type & 3].emplace(s->name, s);
    } else if (scope->count > 16) {
        scope->index = new symbol_index;
        for (symbol *t = scope->first; t; t = t->next)
            scope->index->by_name[t->type & 3].emplace(t->name, t);
    }
}

__attribute__((cold, noinline)) static void report_found(symbol *s, int searched, int scopes) {
    if (s->link)
        qerrorf(DEBUG, "found symbol '%s%s', linked to %s after searching %d symbol(s) in %d stack(s)", s->name,
                array_suffix(s->type), s->link->name, searched, scopes);
    else
        qerrorf(DEBUG, "found symbol '%s%s' after searching %d symbol(s) in %d stack(s)", s->name,
                array_suffix(s->type), searched, scopes);
}

static inline symbol *found(symbol *s, int searched, int scopes) {
    if (__builtin_expect(infolevel >= DEBUG, 0)) report_found(s, searched, scopes);
    return s->link ? s->link : s;
}

/* get_sym for a name that is interned already, as every command's is. */
static inline symbol *get_interned(const char *name, int type, int mode);

symbol *get_sym(const char *name, int type, int mode) {
    if (!name) return nullptr;
    return get_interned(intern_name(name), type, mode);
}

/* A new symbol at the end of the scope. */
static symbol *create_here(symlist *scope, const char *name, int type) {
    symbol *s = new_symbol(type, name);
    append_symbol(scope, s);
    if (infolevel >= DEBUG) qerrorf(DEBUG, "created local symbol %s%s", name, array_suffix(type));
    return s;
}

static inline symbol *get_interned(const char *name, int type, int mode) {
    if (!name) return nullptr;
    symlist *scope = symhead;
    if (mode == LOOKUP_CALLER && symhead->prev) scope = symhead->prev;
    int searched = 0, scopes = 1;
    symbol *s = search_scope(scope, name, type, &searched);
    if (s) return found(s, searched, scopes);
    if (mode == LOOKUP_HERE) return nullptr;
    if (mode == CREATE_LOCAL) return create_here(scope, name, type);
    if (scope != symroot) {
        scopes++;
        s = search_scope(symroot, name, type, &searched);
        if (s) return found(s, searched, scopes);
    }
    if (mode == CREATE_GLOBAL) {
        s = new_symbol(type, name);
        append_symbol(symroot, s);
        if (infolevel >= DEBUG) qerrorf(DEBUG, "created global symbol %s%s", name, array_suffix(type));
        return s;
    }
    return nullptr;
}

void link_symbols(symbol *from, symbol *to) {
    if (infolevel >= DEBUG) qerrorf(DEBUG, "linking symbol '%s' to '%s'", from->name, to->name);
    from->link = to;
}

/* ------------------------------------------------------------------ */
/* Scopes.                                                             */

void pushsymlist(void) {
    symlist *scope = free_scopes;
    if (scope) {
        free_scopes = scope->next;
        *scope = symlist();
    } else {
        scope = fresh_record<symlist, 32>();
    }
    if (!symroot) {
        symroot = scope;
    } else {
        symhead->next = scope;
        scope->prev = symhead;
    }
    symhead = scope;
}

void freesym(symbol *s) {
    if (s->link) {
        if (infolevel >= DEBUG) qerrorf(DEBUG, "removing linked symbol '%s'", s->name);
    } else if (s->type == SYM_STRING) {
        if (infolevel >= DEBUG) qerrorf(DEBUG, "removing string symbol '%s'", s->name);
        my_free(s->pointer);
    } else if (s->type == SYM_ARRAY) {
        if (infolevel >= DEBUG) qerrorf(DEBUG, "removing array symbol '%s()'", s->name);
        arraydesc *ar = (arraydesc *)s->pointer;
        if (ar) {
            free_array_storage(ar);
            delete ar;
        }
    } else if (infolevel >= DEBUG) {
        qerrorf(DEBUG, "removing numeric symbol '%s'", s->name);
    }
}

void popsymlist(void) {
    symlist *scope = symhead;
    if (!scope || scope == symroot) return;
    int count = 0;
    const bool quiet = infolevel < DEBUG;
    for (symbol *s = scope->first; s;) {
        symbol *next = s->next;
        /* Plain numbers leave nothing behind. */
        if (!quiet || s->link || s->type != SYM_NUMBER) freesym(s);
        s->next = spare_symbols;
        spare_symbols = s;
        count++;
        s = next;
    }
    if (infolevel >= DEBUG) qerrorf(DEBUG, "removed symbol list with %d symbols", count);
    symhead = scope->prev;
    symhead->next = nullptr;
    delete scope->index;
    scope->index = nullptr;
    scope->next = free_scopes;
    free_scopes = scope;
}

void x_pushsymlist(command *, void *) { pushsymlist(); }
void x_popsymlist(command *, void *) { popsymlist(); }

void clear_refs(command *cmd) {
    for (command *c = cmd->next_named; c; c = c->next_named) c->symbol = nullptr;
}

void x_clearrefs(command *cmd, void *) {
    clear_refs(cmd);
    clearrefs_of_frame(cmd);
    if (infolevel < DEBUG) return;
    /* The chain may have been shortened to the commands that cache; the
     * report names what it held. */
    int count = 0;
    if (cmd->args > 0)
        count = cmd->args - 1;
    else
        for (command *c = cmd->next_named; c; c = c->next_named) count++;
    qerrorf(DEBUG, "removed references from %d symbols", count);
}

symbol *create_local_slow(const char *name, int type) { return create_here(symhead, name, type); }

void dump_sym(void) {
    qerror(DUMP, "head of symbol stack");
    for (symlist *scope = symhead; scope; scope = scope->prev) {
        std::string line;
        for (symbol *s = scope->first; s; s = s->next) {
            line += s->type == SYM_STRING ? " STRING:" : s->type == SYM_NUMBER ? " NUMBER:" : " ARRAY:";
            line += s->name;
        }
        if (line.size() > MSGBUF_SIZE - 1) line.resize(MSGBUF_SIZE - 1);
        qerror(DUMP, line.c_str());
    }
    qerror(DUMP, "root of symbol stack");
}

/* ------------------------------------------------------------------ */
/* LOCAL, STATIC and numparams.                                        */

void create_makelocal(const char *name, int type) {
    command *cmd = add_command(cMAKELOCAL, name);
    cmd->args = type;
}

void create_makestatic(const char *name, int type) {
    command *cmd = add_command(cMAKESTATIC, name);
    cmd->args = type;
}

void create_numparam(void) {
    std::string name = std::string(currlib ? currlib->s : "main") + ".numparams";
    add_command(cNUMPARAM, name.c_str());
}

void x_makelocal(command *cmd, void *) {
    if (get_interned(cmd->name, cmd->args, LOOKUP_HERE)) {
        qerrorf(ERROR, "local variable '%s' already defined within this subroutine", strip(cmd->name));
        return;
    }
    create_here(symhead, cmd->name, cmd->args);
}

void x_makestatic(command *cmd, void *) {
    std::string full(cmd->name);
    std::string plain = full.substr(0, full.find('@'));
    if (get_sym(plain.c_str(), cmd->args, LOOKUP_HERE)) {
        qerrorf(ERROR, "static variable '%s' already defined within this subroutine", strip(plain.c_str()));
        return;
    }
    symbol *persistent = get_sym(full.c_str(), cmd->args, CREATE_GLOBAL);
    symbol *local = get_sym(plain.c_str(), cmd->args, CREATE_LOCAL);
    link_symbols(local, persistent);
}

void x_numparam(command *cmd, void *) {
    symbol *s = get_interned(cmd->name, SYM_NUMBER, CREATE_LOCAL);
    int n = count_args(0);
    s->value = n < 0 ? -n : n;
}

/* ------------------------------------------------------------------ */
/* Moving numbers and strings between variables and the stack.         */

static inline double *number_slot(command *cmd) {
    if (!cmd->symbol) cmd->symbol = &get_interned(cmd->name, SYM_NUMBER, CREATE_GLOBAL)->value;
    return (double *)cmd->symbol;
}

static inline char **string_slot(command *cmd) {
    if (!cmd->symbol) cmd->symbol = &get_interned(cmd->name, SYM_STRING, CREATE_GLOBAL)->pointer;
    return (char **)cmd->symbol;
}

void x_pushdblsym(command *cmd, void *) {
    stackentry *e = push();
    e->type = SE_NUMBER;
    e->value = *number_slot(cmd);
}

void x_popdblsym(command *cmd, void *) {
    double d = pop(SE_NUMBER)->value;
    *number_slot(cmd) = d;
}

void x_pushstrsym(command *cmd, void *) {
    char **slot = string_slot(cmd);
    push_string_copy(*slot);
}

void x_popstrsym(command *cmd, void *) {
    char **slot = string_slot(cmd);
    stackentry *e = pop(SE_STRING);
    /* The popped entry's own copy moves into the variable. */
    char *text = (char *)e->pointer;
    e->pointer = nullptr;
    if (!text) text = my_strdup("");
    text_store_ahead(slot);
    my_free(*slot);
    *slot = text;
}

void x_pushstrptr(command *cmd, void *) {
    char **slot = string_slot(cmd);
    stackentry *e = push();
    e->type = SE_STRING;
    e->pointer = my_strdup(*slot);
    e->slot = slot;
}

std::vector<stackentry *> appends_in_progress;

void keep_appended_texts(char **slot) {
    auto &entries = appends_in_progress;
    for (size_t i = entries.size(); i-- > 0;) {
        stackentry *e = entries[i];
        if (e->slot != slot) continue;
        e->pointer = my_strdup(*slot);
        e->slot = nullptr;
        entries.erase(entries.begin() + (long)i);
    }
}

char **lent_slot(stackentry *e) {
    if (e->slot) return e->slot;
    arraydesc *ar = e->lend_array;
    if (!ar || ar->kind != 's' || !ar->pointer || ar->dimension < 1) return nullptr;
    long long offset = 0, scale = 1;
    for (int i = 0; i < ar->dimension; i++) {
        if (e->lend_index[i] < 0 || e->lend_index[i] >= ar->bounds[i]) return nullptr;
        offset += e->lend_index[i] * scale;
        scale *= ar->bounds[i];
    }
    return &((char **)ar->pointer)[offset];
}
