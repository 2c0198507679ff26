#!/usr/bin/env python3
"""Makes the wiring of the GUI statements from gui_calls.list.

    gen_gui_calls.py LIST COMMANDS_DEF FUNCTION_CODES_H OUTPUT_FOLDER

writes into OUTPUT_FOLDER:

    command_rows.def  the whole command table: the rows of COMMANDS_DEF and
                      those of the listed statements, in type-number order
    qi_rows.h         the polling and GUI tables of qi.h
    gui_handlers.cpp  the interpreter's handlers of the listed statements and
                      functions
    gui_bridge.cpp    the GUI module's bridge functions

A file is written only when its text changes, so that an unchanged list
rebuilds nothing. The list's header says what each column means; a row that
does not fit its command or function code (unknown code, wrong number of
values or result kind, a type number taken twice or left out) stops the build
with a message naming the row.
"""

import os
import re
import sys

WINDOW_RULES = {"window", "free", "opens", "closes"}
RESULTS = {"void": "void", "int": "int", "text": "const char *"}
SCALAR_KINDS = {"num", "coord", "int", "row", "key", "text", "caption", "image", "unused"}


class ListError(Exception):
    pass


class Value:
    """One value the bridge function takes."""

    def __init__(self, kind, name):
        self.kind = kind
        self.name = name

    @property
    def ctype(self):
        if self.kind in ("num", "coord", "rect", "point"):
            return "double"
        if self.kind in ("int", "row"):
            return "int"
        if self.kind == "key":
            return "char"
        return "const char *"

    @property
    def popped(self):
        return self.kind != "unused"


class Param:
    """One parameter of a row: a kind and the values it takes."""

    def __init__(self, text, where):
        if ":" not in text:
            raise ListError(f"{where}: parameter '{text}' has no kind")
        kind, names = text.split(":", 1)
        self.kind = kind
        self.names = names.split(",")
        if kind == "rect":
            if len(self.names) != 4:
                raise ListError(f"{where}: rect takes four names")
            self.values = [Value("rect", n) for n in self.names]
        elif kind == "point":
            if len(self.names) != 2:
                raise ListError(f"{where}: point takes two names")
            self.values = [Value("point", n) for n in self.names]
        elif kind in SCALAR_KINDS:
            if len(self.names) != 1:
                raise ListError(f"{where}: {kind} takes one name")
            self.values = [Value(kind, self.names[0])]
        else:
            raise ListError(f"{where}: unknown kind '{kind}'")
        self.name = self.names[0]


class Row:
    def __init__(self, line, number, path):
        where = f"{path}:{number}"
        self.where = where
        body, _, form = line.partition("#")
        self.form = form.strip()
        words = body.split()
        if len(words) < 7:
            raise ListError(f"{where}: a row needs code, command, window, result, qi, mode and method")
        self.code, command, self.window, result, self.qi, mode, self.method = words[:7]
        self.read_command(command)
        if self.window not in WINDOW_RULES:
            raise ListError(f"{where}: unknown window rule '{self.window}'")
        if result not in RESULTS:
            raise ListError(f"{where}: unknown result '{result}'")
        self.result = result
        self.fallback = None
        for polling in ("started", "polled"):
            if mode.startswith(polling + "="):
                self.fallback = mode[len(polling) + 1:]
                mode = polling
        if mode not in ("post", "call", "started", "polled", "here", "hand", "unbuilt"):
            raise ListError(f"{where}: unknown mode '{mode}'")
        if mode == "post" and result != "void":
            raise ListError(f"{where}: a posted call answers nothing")
        self.mode = mode
        self.params = [Param(p, where) for p in words[7:]]
        self.values = [v for p in self.params for v in p.values]
        for kind in ("rect", "point"):
            if sum(1 for p in self.params if p.kind == kind) > 1:
                raise ListError(f"{where}: at most one {kind}")

    def read_command(self, text):
        """The command column: number:executor[:NAME] for a statement."""
        if not self.code.startswith("c"):
            if text != "-":
                raise ListError(f"{self.where}: only a statement has a command type")
            return
        parts = text.split(":")
        if len(parts) not in (2, 3) or not parts[0].isdigit() or not re.fullmatch(r"\w+", parts[1]):
            raise ListError(f"{self.where}: the command column is number:executor or number:executor:NAME")
        if parts[1] in ("none", "loop", "never"):
            raise ListError(f"{self.where}: a statement needs an executor of its own")
        self.number = int(parts[0])
        self.executor = parts[1]
        self.debug = parts[2] if len(parts) == 3 else "???"

    @property
    def is_statement(self):
        return self.code.startswith("c")

    @property
    def is_function(self):
        return self.code.startswith("FN_")

    @property
    def ctype(self):
        return RESULTS[self.result]

    def signature(self):
        parts = [f"{v.ctype}{'' if v.ctype.endswith('*') else ' '}{v.name}" for v in self.values]
        return "(" + ", ".join(parts + ["void *app"]) + ")"

    def arguments(self):
        return "(" + ", ".join([v.name for v in self.values] + ["app"]) + ")"


def read_list(path):
    rows = []
    with open(path, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            rows.append(Row(stripped, number, path))
    seen = set()
    for row in rows:
        if row.qi in seen:
            raise ListError(f"{row.where}: {row.qi} is listed twice")
        seen.add(row.qi)
    return rows


class CommandRow:
    """One row of the command table written by hand in commands.def."""

    def __init__(self, number, name, executor, text):
        self.number = number
        self.name = name
        self.executor = executor
        self.text = text


def read_commands(path):
    """The hand-written rows of the command table."""
    rows = []
    numbers = set()
    pattern = re.compile(r'^\s*CMD\(\s*(\d+)\s*,\s*(\w+)\s*,\s*"[^"]*"\s*,\s*(\w+)')
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            match = pattern.match(line)
            if match:
                number = int(match.group(1))
                if number in numbers:
                    raise ListError(f"{path}: type {number} is listed twice")
                numbers.add(number)
                rows.append(CommandRow(number, "c" + match.group(2), match.group(3), line.rstrip("\n")))
    return rows


def read_function_codes(path):
    """FN_ name -> (arguments, result kind)."""
    codes = {}
    pattern = re.compile(r"FUNCTION_CODE\(\s*\d+\s*,\s*(\w+)\s*,\s*(\d+)\s*,\s*'(\w)'")
    with open(path, encoding="utf-8") as handle:
        for match in pattern.finditer(handle.read()):
            codes["FN_" + match.group(1)] = (int(match.group(2)), match.group(3))
    return codes


def check(rows, commands, codes):
    executors = {c.executor: c.name for c in commands}
    numbers = {c.number: c.name for c in commands}
    names = set(numbers.values())
    for row in rows:
        popped = sum(1 for v in row.values if v.popped)
        if row.is_statement:
            if row.code in names:
                raise ListError(f"{row.where}: {row.code} is also a row of commands.def")
            if row.number in numbers:
                raise ListError(f"{row.where}: type {row.number} is also {numbers[row.number]}")
            if row.executor in executors:
                raise ListError(f"{row.where}: x_{row.executor} also runs {executors[row.executor]}")
            executors[row.executor] = row.code
            numbers[row.number] = row.code
            names.add(row.code)
        elif row.is_function:
            if row.code not in codes:
                raise ListError(f"{row.where}: no function code {row.code}")
            arguments, kind = codes[row.code]
            if arguments != popped:
                raise ListError(f"{row.where}: {row.code} takes {arguments} values, the row {popped}")
            if (kind == "s") != (row.result == "text"):
                raise ListError(f"{row.where}: {row.code}'s result kind does not match")
        elif row.code != "-":
            raise ListError(f"{row.where}: unknown code '{row.code}'")


HEADER = "// Made by seam/gen_gui_calls.py from seam/gui_calls.list: edit the list, not this file.\n"


def command_rows(rows, commands, list_path):
    """The command table in type-number order, from 0 without a gap."""
    table = {c.number: c.text for c in commands}
    for row in rows:
        if row.is_statement:
            name = row.code[1:]
            text = (f"CMD({row.number:<3}, {name + ',':<21} {chr(34) + row.debug + chr(34) + ',':<23} "
                    f"{row.executor + ')':<21}")
            table[row.number] = text + (f" /* {row.form} */" if row.form else "")
    for number in range(len(table)):
        if number not in table:
            raise ListError(f"{list_path}: no row gives command type {number}")
    out = ["/* Made by seam/gen_gui_calls.py from interpreter/commands.def and seam/gui_calls.list:\n"
           " * edit those, not this file.  Every command type, in type-number order, from\n"
           " * 0 without a gap; commands.def says what the columns mean. */\n"]
    out += [table[n] + "\n" for n in range(len(table))]
    return "".join(out)


def qi_rows(rows):
    def row_text(row, with_answer):
        text = f"    QI({row.ctype}, {row.qi}, {row.signature()}, {row.arguments()}"
        if with_answer:
            text += f", {row.fallback}"
        return text + ")"

    polling = [r for r in rows if r.mode in ("started", "polled")]
    gui = [r for r in rows if r.mode in ("post", "call", "here", "hand")]
    out = [HEADER, "// The polling and GUI rows of qi.h.\n#pragma once\n\n"]
    out.append("#define QI_POLLING_FUNCTIONS(QI) \\\n")
    out.append(" \\\n".join(row_text(r, True) for r in polling) + "\n\n")
    out.append("#define QI_GUI_FUNCTIONS(QI) \\\n")
    out.append(" \\\n".join(row_text(r, False) for r in gui) + "\n")
    return "".join(out)


def handler_pops(row):
    lines = []
    for value in reversed([v for v in row.values if v.popped]):
        if value.ctype == "double":
            lines.append(f"    double {value.name} = pop_number();")
        elif value.kind == "row":
            lines.append(f"    int {value.name} = pop_row();")
        elif value.ctype == "int":
            lines.append(f"    int {value.name} = pop_int();")
        else:
            lines.append(f"    const char *{value.name} = pop_text();")
    return lines


def handler_argument(value, source=None):
    """How the handler hands a value on; source is the function argument."""
    if value.kind == "unused":
        return '""'
    if source is None:
        return f"{value.name}[0]" if value.kind == "key" else value.name
    texts, numbers, index = source
    if value.ctype == "double":
        return f"{numbers}[{index}]"
    if value.kind == "row":
        return f"to_row({numbers}[{index}])"
    if value.ctype == "int":
        return f"to_int({numbers}[{index}])"
    if value.kind == "key":
        return f"{texts}[{index}][0]"
    return f"{texts}[{index}]"


def statement_handler(row):
    comment = f"/* {row.form} */\n" if row.form else ""
    if row.mode == "unbuilt":
        return f"{comment}void x_{row.executor}(command *cmd, void *) {{ not_implemented(cmd); }}\n"
    lines = [f"{comment}void x_{row.executor}(command *, void *app) {{"]
    if row.window == "window":
        lines.append("    if (!gui_guard()) return;")
    lines += handler_pops(row)
    call = f"{row.qi}({', '.join([handler_argument(v) for v in row.values] + ['app'])})"
    if row.window == "closes":
        lines.append(f"    if ({call} == 1) winopened--;")
    else:
        lines.append(f"    {call};")
    if row.window == "opens":
        lines.append("    winopened++;")
    lines.append("}")
    return "\n".join(lines) + "\n"


def function_case(row):
    lines = [f"    case {row.code}: {{" + (f"  /* {row.form} */" if row.form else "")]
    if row.mode == "unbuilt":
        lines.append("        not_implemented(current);")
        if row.result == "text":
            lines.append('        *text = my_strdup("");')
        lines.append("        return true;")
        lines.append("    }")
        return "\n".join(lines)
    if row.window == "window":
        lines.append("        if (!gui_guard()) return true;")
    arguments = []
    index = 0
    for value in row.values:
        arguments.append(handler_argument(value, ("texts", "numbers", index)))
        if value.popped:
            index += 1
    call = f"{row.qi}({', '.join(arguments + ['app'])})"
    if row.result == "text":
        lines.append(f"        *text = gui_text({call});")
    else:
        lines.append(f"        *number = {call};")
    lines.append("        return true;")
    lines.append("    }")
    return "\n".join(lines)


def handlers(rows):
    out = [HEADER, """/* The handlers of the GUI statements and functions: each checks the window
 * count where its statement needs a window, pops its values (last value
 * first) and calls its bridge function with them in source order. */
#include "function_codes.h"
#include "graphic.h"
#include "qi.h"

"""]
    for row in rows:
        if row.is_statement:
            out.append(statement_handler(row) + "\n")
    out.append("""bool gui_function(int code, const char *const *texts, const double *numbers, void *app,
                  char **text, double *number) {
    (void)texts;
    (void)numbers;
    switch (code) {
""")
    out.append("\n".join(function_case(r) for r in rows if r.is_function) + "\n")
    out.append("""    default: return false;
    }
}
""")
    return "".join(out)


def capture_and_pass(row, direct):
    """The lambda's captures and the method's arguments."""
    captures = [] if direct else ["app"]
    arguments = []
    for param in row.params:
        kind, name = param.kind, param.name
        if kind in ("rect", "point"):
            # One BRect or BPoint, captured under the kind's name.
            made = f"bridge_{kind}({', '.join(param.names)})"
            if direct:
                arguments.append(made)
            else:
                captures.append(f"{kind} = {made}")
                arguments.append(kind)
        elif kind in ("num", "int", "row", "key"):
            if not direct:
                captures.append(name)
            arguments.append(name)
        elif kind == "coord":
            if direct:
                arguments.append(f"bridge_coordinate({name})")
            else:
                captures.append(f"{name} = bridge_coordinate({name})")
                arguments.append(name)
        elif kind in ("text", "caption"):
            looked_up = f"_L({name})" if kind == "caption" else name
            if direct:
                arguments.append(looked_up)
            else:
                captures.append(f"{name} = copy_text({looked_up})")
                arguments.append(f"{name}.c_str()")
        elif kind == "image":
            if direct:
                arguments.append(f"bridge_image(app, {name}).get()")
            else:
                captures.append(f"{name} = bridge_image(app, {name})")
                arguments.append(f"{name}.get()")
        elif kind == "unused":
            arguments.append("nullptr")
    return captures, arguments


def bridge_function(row):
    head = f"{row.ctype}{'' if row.ctype.endswith('*') else ' '}{row.qi}{row.signature()} {{"
    comment = f"// {row.form}\n" if row.form else ""
    direct = row.mode in ("here", "polled")
    captures, arguments = capture_and_pass(row, direct)
    call = f"qel_interface(app)->{row.method}({', '.join(arguments)})"
    if direct:
        body = f"    {'return ' if row.result != 'void' else ''}{call};"
    else:
        lam = f"[{', '.join(captures)}] {{ {'return ' if row.result != 'void' else ''}{call}; }}"
        if row.mode == "post":
            body = f"    bridge_post({lam});"
        elif row.mode == "call":
            body = f"    {'return ' if row.result != 'void' else ''}bridge_call({lam});"
        else:
            body = f"    return bridge_call_started({lam}, static_cast<{row.ctype}>({row.fallback}));"
    return f"{comment}{head}\n{body}\n}}\n"


def bridge(rows):
    out = [HEADER, """// The GUI module's bridge functions: each copies the texts it was given
// (valid only during the call), looks captions up, makes its rectangle or
// point and hands the call to its QelInterface method, as a unit for the GUI
// thread or, where the list says so, on the calling thread (Bridge.h).
#include "Bitmap.h"
#include "Bridge.h"
#include "Localization.h"
#include "QelInterface.h"
#include "qi.h"

"""]
    for row in rows:
        if row.mode in ("post", "call", "started", "polled", "here"):
            out.append(bridge_function(row) + "\n")
    return "".join(out)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path + ".new", "w", encoding="utf-8") as handle:
        handle.write(text)
    os.replace(path + ".new", path)


def main(argv):
    if len(argv) != 5:
        print(f"usage: {argv[0]} LIST COMMANDS_DEF FUNCTION_CODES_H OUTPUT_FOLDER", file=sys.stderr)
        return 2
    list_path, commands_path, codes_path, folder = argv[1:]
    try:
        rows = read_list(list_path)
        commands = read_commands(commands_path)
        check(rows, commands, read_function_codes(codes_path))
        table = command_rows(rows, commands, list_path)
    except ListError as error:
        print(f"gen_gui_calls.py: {error}", file=sys.stderr)
        return 1
    os.makedirs(folder, exist_ok=True)
    write_if_changed(os.path.join(folder, "command_rows.def"), table)
    write_if_changed(os.path.join(folder, "qi_rows.h"), qi_rows(rows))
    write_if_changed(os.path.join(folder, "gui_handlers.cpp"), handlers(rows))
    write_if_changed(os.path.join(folder, "gui_bridge.cpp"), bridge(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
