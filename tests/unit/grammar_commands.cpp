// What the grammar appends: the command type of every GUI statement, the
// code of every built-in function form, and the operands of the commands
// whose layout the executors rely on.  Programs are compiled the way COMPILE
// compiles a string, and the commands appended are read back from the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "function_codes.h"
#include "qel.h"

// Both definitions are weak, so the binary links without the GUI bridge, a strong definition
// linked in takes their place, and another test file may carry the same pair.
__attribute__((weak)) const char *qi_GetApplicationDirectory(void *) { return ""; }
__attribute__((weak)) void qi_exit(int, void *) {}

namespace {

// What one call of compile() added to the interpreter: the parser's result, the commands and the
// number of new errors.
struct Compiled {
    // yyparse() returns 0 for a text it accepts, so -1 can't be mistaken for success before the
    // parse has run.
    int result = -1;
    // These point into the interpreter's own command list; they are borrowed, and nothing here
    // frees them.
    std::vector<command *> commands;
    int errors = 0;
};

// Compiles a text on top of everything compiled before it in this process and returns only what it
// added. The interpreter is set up once, on the first call, and is not reset between calls. That
// is why the subs in the programs below each have a name of their own; a new case with a sub
// should keep to that.
Compiled compile(const std::string &text) {
    static bool ready = false;
    if (!ready) {
        // Each part is set up only if it is still missing, so a state that another test in the
        // same binary has already built is kept.
        if (cmdroot == nullptr) init_commands();
        if (stackroot == nullptr) init_stack();
        if (symroot == nullptr) pushsymlist();
        infolevel = WARNING;
        errorlevel = DEBUG;
        program_state = STATE_COMPILING;
        open_main(nullptr, "", "grammar_commands");
        // The main program opened above is parsed first, before a text is opened with open_string.
        // The check has to be an EXPECT: an ASSERT returns without a value, which a function
        // returning Compiled does not allow.
        EXPECT_EQ(yyparse(), 0);
        ready = true;
    }
    // The error counter and the end of the list are noted before the parse, since both go on
    // growing from one call to the next. Read afterwards, they would no longer tell the old part
    // from the new.
    int errors_before = error_count;
    command *last = lastcmd;
    open_string(text.c_str());
    Compiled compiled;
    compiled.result = yyparse();
    compiled.errors = error_count - errors_before;
    // Starts behind the command that was last before the parse, or at the root if there was none,
    // and stops at cmdhead, which is not collected. For window close "w" this gives two commands,
    // a cPUSHSTR and the cCLOSEWIN.
    for (command *c = last != nullptr ? last->next : cmdroot; c != nullptr && c != cmdhead; c = c->next)
        compiled.commands.push_back(c);
    return compiled;
}

// The kinds of the constants pushed, in order: 'n' for PUSHDBL, 's' for
// PUSHSTR.
std::string constant_kinds(const std::vector<command *> &commands, size_t end) {
    // Commands of other types are passed over without a trace in the result, so a caller that must
    // rule them out has to check the number of commands as well. The range stops before end, or at
    // the end of the list if that comes first.
    std::string kinds;
    for (size_t i = 0; i < end && i < commands.size(); i++) {
        if (commands[i]->type == cPUSHDBL) kinds += 'n';
        if (commands[i]->type == cPUSHSTR) kinds += 's';
    }
    return kinds;
}

// The bare sequence of command types, for tests in which the order of the commands is the whole
// point.
std::vector<int> types(const std::vector<command *> &commands) {
    std::vector<int> result;
    for (command *c : commands) result.push_back(c->type);
    return result;
}

// One statement, the constants it must push and the type of the command that must follow them.
struct GuiCase {
    const char *statement;
    const char *kinds;  // the values before the command, in source order
    int type;
};

// Runs each statement through compile() and compares the shape of what it appended. Only the kinds
// of the constants are compared, not their values, so the numbers and texts in the table are free
// to choose.
TEST(GrammarCommands, EveryGuiStatementIsItsValuesThenOneCommand) {
    // Different spellings may share a command: window open with "to" or with a comma between the
    // corners gives cOPENWIN, and draw set with three numbers gives the same cWINSET2 as window
    // set.
    const GuiCase cases[] = {
        {"window open 1,2 to 3,4, \"w\", \"t\"", "nnnnss", cOPENWIN},
        {"window open 1,2,3,4, \"w\", \"t\"", "nnnnss", cOPENWIN},
        {"window close \"w\"", "s", cCLOSEWIN},
        {"window set \"o\", \"v\", \"w\"", "sss", cWINSET1},
        {"window set \"o\", 1, 2, 3, \"w\"", "snnns", cWINSET2},
        {"window set \"o\", 1, 2, \"w\"", "snns", cWINSET3},
        {"window show \"w\"", "s", cWINSHOW},
        {"window hide \"w\"", "s", cWINHIDE},
        {"button 1,2 to 3,4, \"b\", \"l\", \"v\"", "nnnnsss", cBUTTON},
        {"button image 1,2, \"b\", \"p\", \"n\", \"d\", \"v\"", "nnsssss", cBUTTONIMAGE},
        {"menu \"h\", \"i\", \"s\", \"v\"", "ssss", cMENU},
        {"checkbox 1,2, \"c\", \"l\", 1, \"v\"", "nnssns", cCHECKBOX},
        {"checkbox image 1,2, \"c\", \"a\", \"b\", \"c\", \"d\", 1, \"v\"", "nnsssssns", cCHECKBOXIMAGE},
        {"checkbox set \"c\", 1", "sn", cCHECKBOXSET},
        {"radiobutton 1,2, \"r\", \"l\", 1, \"v\"", "nnssns", cRADIOBUTTON},
        {"radiobutton set \"r\", 1", "sn", cRADIOSET},
        {"textcontrol 1,2 to 3,4, \"t\", \"l\", \"x\", \"v\"", "nnnnssss", cTEXTCONTROL},
        {"textcontrol set \"t\", \"x\"", "ss", cTEXTCONTROL2},
        {"textcontrol set \"t\", 1", "sn", cTEXTCONTROL3},
        {"textcontrol clear \"t\"", "s", cTEXTCONTROL4},
        {"listbox 1,2 to 3,4, \"l\", 1, \"v\"", "nnnnsns", cLISTBOX},
        {"listbox clear \"l\"", "s", cITEMCLEAR},
        {"listbox remove \"l\", \"i\"", "ss", cITEMREMOVE},
        {"listbox sort \"l\"", "s", cLISTSORT},
        {"dropbox 1,2 to 3,4, \"d\", \"l\", \"v\"", "nnnnsss", cDROPBOX},
        {"item add \"d\", \"i\", \"v\"", "sss", cITEMADD},
        {"alert \"t\", \"b\", 1", "ssn", cALERT},
        {"text 1,2, \"t\", \"x\", \"v\"", "nnsss", cTEXT},
        {"localize", "", cLOCALIZE},
        {"layout \"l\", \"w\"", "ss", cLAYOUT},
        {"view 1,2 to 3,4, \"v\", \"w\"", "nnnnss", cVIEW},
        {"view remove \"v\"", "s", cWINCLEAR},
        {"view dropzone \"v\"", "s", cDROPZONE},
        {"boxview 1,2 to 3,4, \"b\", \"l\", 1, \"v\"", "nnnnssns", cBOXVIEW},
        {"tab 1,2 to 3,4, \"t\", \"v\"", "nnnnss", cTAB},
        {"tabview \"p\", \"l\", \"t\"", "sss", cTABVIEW},
        {"textedit 1,2 to 3,4, \"t\", 1, \"v\"", "nnnnsns", cTEXTEDIT},
        {"textedit add \"t\", \"x\", \"v\"", "sss", cTEXTADD},
        {"textedit set \"t\", \"o\", \"v\"", "sss", cTEXTSET},
        {"textedit clear \"t\", \"v\"", "ss", cTEXTCLEAR},
        {"draw text 1,2, \"t\", \"v\"", "nnss", cDRAWTEXT},
        {"draw rect 1,2 to 3,4, \"v\"", "nnnns", cDRAWRECT},
        {"draw flush \"v\"", "s", cDRAWCLEAR},
        {"draw dot 1,2, \"v\"", "nns", cDOT},
        {"draw line 1,2 to 3,4, \"v\"", "nnnns", cLINE},
        {"draw circle 1,2, 3, \"v\"", "nnns", cCIRCLE},
        {"draw ellipse 1,2, 3, 4, \"v\"", "nnnns", cDRAWELLIPSE},
        {"draw curve 1,2, 3,4, 5,6, 7,8, \"v\"", "nnnnnnnns", cDRAWCURVE},
        {"draw set \"f\", \"v\"", "ss", cDRAWSET1},
        {"draw set 1, \"p\"", "ns", cDRAWSET2},
        {"draw set \"o\", 1, 2, 3, \"v\"", "snnns", cWINSET2},
        {"slider 1,2 to 3,4, \"s\", \"l\", 0, 9, \"v\"", "nnnnssnns", cSLIDER1},
        {"slider 1,2 to 3,4, \"s\", \"l\", 0, 9, \"o\", \"v\"", "nnnnssnnss", cSLIDER2},
        {"slider label \"s\", \"a\", \"b\"", "sss", cSLIDER3},
        {"slider hashmarks \"s\", \"o\", 3", "ssn", cSLIDER4},
        {"slider colour \"s\", \"o\", 1, 2, 3", "ssnnn", cSLIDER5},
        {"slider set \"s\", 4", "sn", cSLIDER6},
        {"option set \"i\", \"o\", \"v\"", "sss", cOPTION1},
        {"option color \"i\", \"o\", 1, 2, 3", "ssnnn", cOPTION2},
        {"option resize \"i\", 1,2 to 3,4", "snnnn", cOPTION3},
        {"colorcontrol 1,2, \"c\", \"v\"", "nnss", cCOLORCONTROL1},
        {"colorcontrol set \"c\", 1, 2, 3", "snnn", cCOLORCONTROL2},
        {"treebox 1,2 to 3,4, \"t\", 1, \"v\"", "nnnnsns", cTREEBOX1},
        {"treebox add \"t\", \"i\"", "ss", cTREEBOX2},
        {"treebox add \"t\", \"p\", \"i\", 1", "sssn", cTREEBOX3},
        {"treebox clear \"t\"", "s", cTREEBOX4},
        {"treebox remove \"t\", \"i\"", "ss", cTREEBOX5},
        {"treebox sort \"t\"", "s", cTREESORT},
        {"tooltip \"v\", \"t\"", "ss", cTOOLTIP},
        {"tooltip colour \"o\", 1, 2, 3", "snnn", cTOOLTIPCOLOR},
        {"columnbox 1,2 to 3,4, \"c\", 1, \"v\"", "nnnnsns", cFILEBOX},
        {"columnbox add \"c\", \"k\", \"t\"", "sss", cFILEBOXADD1},
        {"columnbox add \"c\", \"k\", 1, \"t\"", "ssns", cCOLUMNBOXADD},
        {"columnbox column \"c\", \"k\", 1, 2, \"o\"", "ssnns", cFILEBOXADD2},
        {"columnbox clear \"c\"", "s", cFILEBOXCLEAR},
        {"columnbox remove \"c\", 1", "sn", cCOLUMNBOXREMOVE},
        {"columnbox select \"c\", 1", "sn", cCOLUMNBOXSELECT},
        {"columnbox colour \"c\", \"o\", 1, 2, 3", "ssnnn", cCOLUMNBOXCOLOR},
        {"clipboard copy \"t\"", "s", cCLIPBOARDCOPY},
    };
    for (const GuiCase &c : cases) {
        SCOPED_TRACE(c.statement);
        Compiled compiled = compile(c.statement);
        // The ASSERTs leave the test at the first statement that fails, so the cases after it are
        // not run. The trace names the statement in the failure message.
        ASSERT_EQ(compiled.result, 0);
        ASSERT_EQ(compiled.errors, 0);
        // One command per constant and one for the statement, nothing else. For window set "o", 1,
        // 2, "w" the kinds are "snns", so five commands are expected. This check also makes back()
        // below valid, since the size is then at least 1.
        ASSERT_EQ(compiled.commands.size(), strlen(c.kinds) + 1);
        EXPECT_EQ(compiled.commands.back()->type, c.type);
        EXPECT_EQ(constant_kinds(compiled.commands, compiled.commands.size() - 1), c.kinds);
    }
    // The table has no column for operands, so the args value of the comma form of window open is
    // checked on its own.
    EXPECT_EQ(compile("window open 1,2,3,4, \"w\", \"t\"").commands.back()->args, 1);
}

// One expression, the constants it must push and the code expected in the args of its cFUNCTION
// command.
struct FunctionCase {
    const char *expression;
    const char *kinds;  // the arguments, in source order
    int code;
};

// `x = ` or `x$ = ` before each: arguments, FUNCTION, the assignment.
TEST(GrammarCommands, EveryFunctionFormHasItsCode) {
    // Expressions with a number as result, assigned to x. Spellings that mean the same share a
    // code, such as eor and xor, or peek with and without the # before its stream number.
    const FunctionCase numeric[] = {
        {"ran()", "", FN_RAN},
        {"ran(2)", "n", FN_RAN1},
        {"window count", "", FN_WINDOW_COUNT},
        {"sin(1)", "n", FN_SIN},
        {"asin(1)", "n", FN_ASIN},
        {"cos(1)", "n", FN_COS},
        {"acos(1)", "n", FN_ACOS},
        {"tan(1)", "n", FN_TAN},
        {"atan(1)", "n", FN_ATAN},
        {"atan(1, 2)", "nn", FN_ATAN2},
        {"system(\"c\")", "s", FN_SYSTEM},
        {"peek(\"k\")", "s", FN_PEEK},
        {"peek(#1)", "n", FN_PEEK_STREAM},
        {"peek(1)", "n", FN_PEEK_STREAM},
        {"tell(#1)", "n", FN_TELL},
        {"tell(1)", "n", FN_TELL},
        {"exp(1)", "n", FN_EXP},
        {"log(1)", "n", FN_LOG},
        {"log(8, 2)", "nn", FN_LOG2},
        {"len(\"s\")", "s", FN_LEN},
        {"sqrt(4)", "n", FN_SQRT},
        {"sqr(4)", "n", FN_SQR},
        {"frac(1)", "n", FN_FRAC},
        {"abs(1)", "n", FN_ABS},
        {"sig(1)", "n", FN_SIG},
        {"int(1)", "n", FN_INT},
        {"val(\"1\")", "s", FN_VAL},
        {"asc(\"a\")", "s", FN_ASC},
        {"dec(\"f\")", "s", FN_DEC},
        {"dec(\"101\", 2)", "sn", FN_DEC2},
        {"and(1, 2)", "nn", FN_AND},
        {"or(1, 2)", "nn", FN_OR},
        {"eor(1, 2)", "nn", FN_EOR},
        {"xor(1, 2)", "nn", FN_EOR},
        {"instr(\"a\", \"b\")", "ss", FN_INSTR},
        {"instr(\"a\", \"b\", 1)", "ssn", FN_INSTR3},
        {"rinstr(\"a\", \"b\")", "ss", FN_RINSTR},
        {"rinstr(\"a\", \"b\", 1)", "ssn", FN_RINSTR3},
        {"mod(7, 3)", "nn", FN_MOD},
        {"min(1, 2)", "nn", FN_MIN},
        {"max(1, 2)", "nn", FN_MAX},
        {"ismousein \"v\"", "s", FN_ISMOUSEIN},
        {"ismousein(\"v\")", "s", FN_ISMOUSEIN},
        {"columnbox count \"c\"", "s", FN_COLUMNBOX_COUNT},
        {"window get \"w\", \"o\"", "ss", FN_WINDOW_GET},
        {"draw image 1, 2, \"f\", \"v\"", "nnss", FN_DRAW_IMAGE},
        {"alert \"a\", \"b\", \"c\", \"d\", \"e\"", "sssss", FN_ALERT},
        {"svg 1,2 to 3,4, \"f\", \"v\"", "nnnnss", FN_SVG},
        {"svg 1,2,3,4, \"f\", \"v\"", "nnnnss", FN_SVG},
    };
    // Expressions with a text as result, assigned to x$. The three inkey$ forms all expect one
    // number, because the forms without an argument push a constant too.
    const FunctionCase strings[] = {
        {"date$", "", FN_DATE},
        {"date$()", "", FN_DATE},
        {"time$", "", FN_TIME},
        {"time$()", "", FN_TIME},
        {"message$", "", FN_MESSAGE},
        {"message$()", "", FN_MESSAGE},
        {"clipboard paste$", "", FN_CLIPBOARD_PASTE},
        {"inkey$", "n", FN_INKEY},
        {"inkey$()", "n", FN_INKEY},
        {"inkey$(2)", "n", FN_INKEY},
        {"system$(\"c\")", "s", FN_SYSTEM_STR},
        {"peek$(\"k\")", "s", FN_PEEK_STR},
        {"peek$(\"env\", \"HOME\")", "ss", FN_PEEK_STR2},
        {"str$(1)", "n", FN_STR},
        {"str$(1, \"#\")", "ns", FN_STR2},
        {"str$(1, \"#\", \".,\")", "nss", FN_STR3},
        {"hex$(1)", "n", FN_HEX},
        {"bin$(1)", "n", FN_BIN},
        {"upper$(\"a\")", "s", FN_UPPER},
        {"lower$(\"a\")", "s", FN_LOWER},
        {"ltrim$(\"a\")", "s", FN_LTRIM},
        {"rtrim$(\"a\")", "s", FN_RTRIM},
        {"trim$(\"a\")", "s", FN_TRIM},
        {"chr$(65)", "n", FN_CHR},
        {"translate$(\"a\")", "s", FN_TRANSLATE},
        {"left$(\"a\", 1)", "sn", FN_LEFT},
        {"right$(\"a\", 1)", "sn", FN_RIGHT},
        {"mid$(\"a\", 1)", "sn", FN_MID2},
        {"mid$(\"a\", 1, 2)", "snn", FN_MID3},
        {"getbit$(1,2 to 3,4)", "nnnn", FN_GETBIT},
        {"getscreen$(1,2,3,4)", "nnnn", FN_GETSCREEN},
        {"filepanel load$ \"d\"", "s", FN_FILEPANEL_LOAD},
        {"filepanel save$ \"d\"", "s", FN_FILEPANEL_SAVE},
        {"filepanel save$ \"d\", \"n\"", "ss", FN_FILEPANEL_SAVE2},
        {"mouse message$ \"v\"", "s", FN_MOUSE_MESSAGE},
        {"mouse message$(\"v\")", "s", FN_MOUSE_MESSAGE},
        {"keyboard message$ \"v\"", "s", FN_KEYBOARD_MESSAGE},
        {"keyboard message$(\"v\")", "s", FN_KEYBOARD_MESSAGE},
        {"textcontrol get$ \"t\"", "s", FN_TEXTCONTROL_GET},
        {"textedit get$ \"t\", \"v\"", "ss", FN_TEXTEDIT_GET},
        {"columnbox get$ \"c\", \"k\", 1", "ssn", FN_COLUMNBOX_GET},
    };
    // Compiles the assignment and reads it from its end: the last command stores, the one before
    // it is the function, and everything earlier is arguments. For x = atan(1, 2) there are four
    // commands: two cPUSHDBL, a cFUNCTION with FN_ATAN2 in args, and a cPOPDBLSYM. A failed ASSERT
    // leaves only this lambda, so the remaining expressions are still checked.
    auto check = [](const FunctionCase &c, const char *target, int store) {
        std::string text = std::string(target) + " = " + c.expression;
        SCOPED_TRACE(text);
        Compiled compiled = compile(text);
        ASSERT_EQ(compiled.result, 0);
        ASSERT_EQ(compiled.errors, 0);
        // Without this check, n - 2 would wrap around for a shorter list and index far outside it.
        ASSERT_GE(compiled.commands.size(), 2u);
        size_t n = compiled.commands.size();
        EXPECT_EQ(compiled.commands[n - 1]->type, store);
        EXPECT_EQ(compiled.commands[n - 2]->type, cFUNCTION);
        EXPECT_EQ(compiled.commands[n - 2]->args, c.code);
        std::string kinds = constant_kinds(compiled.commands, n - 2);
        // INKEY$ without a timeout passes -1.
        EXPECT_EQ(kinds, c.kinds);
    };
    // The target decides the store command: x takes cPOPDBLSYM, and x$ takes cPOPSTRSYM.
    for (const FunctionCase &c : numeric) check(c, "x", cPOPDBLSYM);
    for (const FunctionCase &c : strings) check(c, "x$", cPOPSTRSYM);
}

// Where the GUI functions written without parentheses end.
TEST(GrammarCommands, PrefixFunctionArgumentsEndBeforeComparisons) {
    {
        // The text argument takes "+" with it.
        Compiled c = compile("x$ = filepanel load$ \"a\" + \"b\"");
        // cCONCAT stands before cFUNCTION, so the two texts are joined first and the function gets
        // the result as its one argument.
        EXPECT_EQ(types(c.commands), (std::vector<int>{cPUSHSTR, cPUSHSTR, cCONCAT, cFUNCTION, cPOPSTRSYM}));
    }
    {
        // The last, numeric argument of COLUMNBOX GET$ takes arithmetic ...
        Compiled c = compile("x$ = columnbox get$ \"c\", \"k\", 1 + 2");
        // The cDBLADD before cFUNCTION shows that 1 + 2 is worked out as part of the third
        // argument.
        EXPECT_EQ(types(c.commands),
                  (std::vector<int>{cPUSHSTR, cPUSHSTR, cPUSHDBL, cPUSHDBL, cDBLADD, cFUNCTION, cPOPSTRSYM}));
    }
    {
        // ... but a comparison compares the function's result.
        Compiled c = compile("x = columnbox get$ \"c\", \"k\", 1 = \"a\"");
        // Here cFUNCTION comes right after its three arguments; "a" is pushed later and cSTREQ
        // compares it with the function's result. A comparison yields a number, hence the target x
        // and the cPOPDBLSYM.
        EXPECT_EQ(types(c.commands),
                  (std::vector<int>{cPUSHSTR, cPUSHSTR, cPUSHDBL, cFUNCTION, cPUSHSTR, cSTREQ, cPOPDBLSYM}));
    }
    {
        // The forms also written with parentheses end before "+".
        Compiled c = compile("x = ismousein(\"v\") + ismousein \"w\"");
        // Each function is called before the next text is pushed, and cDBLADD comes after both, so
        // neither argument has swallowed the "+".
        EXPECT_EQ(types(c.commands),
                  (std::vector<int>{cPUSHSTR, cFUNCTION, cPUSHSTR, cFUNCTION, cDBLADD, cPOPDBLSYM}));
        Compiled m = compile("x$ = mouse message$(\"v\") + \"|\"");
        EXPECT_EQ(types(m.commands), (std::vector<int>{cPUSHSTR, cFUNCTION, cPUSHSTR, cCONCAT, cPOPSTRSYM}));
    }
    {
        // A comma after FILEPANEL SAVE$ s belongs to its two-text form.
        Compiled c = compile("print filepanel save$ \"d\", \"n\"");
        // PRINT appends commands of its own, so the function is searched for in the list instead
        // of being expected at a fixed place.
        bool found = false;
        for (command *cmd : c.commands)
            if (cmd->type == cFUNCTION) {
                // Had the comma been taken as PRINT's separator, the function would carry the code
                // of its form with one text, FN_FILEPANEL_SAVE.
                EXPECT_EQ(cmd->args, FN_FILEPANEL_SAVE2);
                found = true;
            }
        // Without this, a list with no cFUNCTION at all would pass, since the loop would have
        // compared nothing.
        EXPECT_TRUE(found);
    }
}

// A program text, the command type to look for in it, which of the two operands to read, and the
// values expected.
struct OperandCase {
    const char *statement;
    int type;
    int field;  // 0: tag, 1: args
    // One value for each command of that type, in the order the commands were appended.
    std::vector<int> values;
};

// The operands executors take from the commands, in the order they appear.
TEST(GrammarCommands, OperandsOfTheCommands) {
    // In the first case 1 gives the tag 'd', the number with a single format 'u', the one with a
    // format and a pair 'U' and "s" gives 's'; the comma at the end adds 't'. In the next two,
    // print "a" ends with an 'n', which a closing semicolon suppresses. Some programs appear twice
    // to read another operand or type. Where they hold a sub, the second one has a new name: lay4$
    // and lay5$ have the same body, read once for args and once for tag.
    const OperandCase cases[] = {
        {"print 1, 2 using \"#\", 3 using (\"#\", \".,\"), \"s\",", cPRINT, 0, {'d', 'u', 'U', 's', 't'}},
        {"print \"a\"", cPRINT, 0, {'s', 'n'}},
        {"print \"a\";", cPRINT, 0, {'s'}},
        {"print reverse \"a\": print colour(\"r\") \"b\": print colour(\"r\", \"b\") \"c\"", cCOLOUR, 1,
         {1, 0, 2, 0, 3, 0}},
        {"input a, b$: line input c$", cREAD, 0, {'d', 's', 's'}},
        {"input a, b$: line input c$", cREAD, 1, {0, 0, 1}},
        {"print 1: input a", ccPUSHSTREAM, 1, {0, 1}},
        {"open #1, \"f\", \"r\": open #2, \"g\": open #3, printer: open \"h\" for reading as 4", cOPEN, 0,
         {3, 1, 9, 3}},
        {"x = open(printer) + open(\"f\") + open(\"f\", \"r\") + open(#1, printer) + open(#1, \"f\") + "
         "open(#1, \"f\", \"r\")",
         cOPEN, 0, {8, 0, 2, 9, 1, 3}},
        {"open printer: open printer \"f\"", cOPENPRN, 0, {0, 1}},
        {"a(1) = 2: b$(1) = \"s\": mid$(c$(1), 1) = \"t\": read d(1), e$(1): input f(1), g$(1)", cDOARRAY, 0,
         {1, 3, 4, 1, 3, 1, 3}},
        {"mid$(a$, 1, 2) = \"x\": mid$(a$, 1) = \"x\": left$(a$, 1) = \"x\": right$(a$, 1) = \"x\"",
         cCHANGESTRING, 1, {FN_MID3, FN_MID2, FN_LEFT, FN_RIGHT}},
        {"dim a(1), b$(2)", cDIM, 0, {'D', 'S'}},
        {"sub lay1()\nlocal a(1), b$(1)\nstatic c(1), d$(1)\nend sub", cDIM, 0, {'d', 's', 'D', 'S'}},
        {"sub lay2()\nlocal n, s$, a(1)\nend sub", cMAKELOCAL, 1, {SYM_NUMBER, SYM_STRING, SYM_ARRAY}},
        {"read a, b$", cREADDATA, 0, {'d', 's'}},
        {"poke \"a\", \"b\": poke \"a\", 1: poke #1, \"b\": poke 1, 2", cPOKE, 0, {'s', 'd'}},
        {"poke \"a\", \"b\": poke \"a\", 1: poke #1, \"b\": poke 1, 2", cPOKEFILE, 0, {'S', 'D'}},
        {"on interrupt break: on interrupt continue", cEXCEPTION, 1, {1, 0}},
        {"for i = 1 to 2: next", cBREAK_MARK, 0, {0x32, 0x12}},
        {"while (0): wend: repeat: until (1): do: break: loop", cBREAK_MARK, 0, {0x32, 0x12, 0x32, 0x12, 0x32, 0x12}},
        {"switch 1: case 1: case 2: default: end switch", cBREAK_MARK, 0,
         {0x32, 0x21, 0x23, 0x21, 0x23, 0x21, 0x21, 0x12}},
        {"sub lay3$(a, b$, c(), d$())\nend sub", cREQUIRE, 1,
         {SE_NUMBER, SE_STRING, SE_NUMBERARRAYREF, SE_STRINGARRAYREF, SE_FREE}},
        {"sub lay4$()\nreturn\nreturn \"s\"\nend sub", cRETVAL, 1, {0, 2, 0}},
        {"sub lay5$()\nreturn\nreturn \"s\"\nend sub", cRETVAL, 0, {2, 2, 2}},
        {"sub lay6()\nswitch 1\ncase 1\nreturn\nreturn 2\nend switch\nend sub", cCLEAN_SWITCH_MARK, 1, {0, 1, 0}},
        {"x = arraysize(a(), 1) + token(\"s\", b$()) + arraydim(c$())", cPUSHARRAYREF, 1,
         {SE_NUMBERARRAYREF, SE_STRINGARRAYREF, SE_STRINGARRAYREF}},
    };
    for (const OperandCase &c : cases) {
        SCOPED_TRACE(c.statement);
        Compiled compiled = compile(c.statement);
        ASSERT_EQ(compiled.result, 0);
        ASSERT_EQ(compiled.errors, 0);
        std::vector<int> values;
        // Commands of other types are skipped, so a case says nothing about what stands between
        // the ones it looks for.
        for (command *cmd : compiled.commands)
            if (cmd->type == c.type) values.push_back(c.field == 0 ? cmd->tag : cmd->args);
        // The vectors are compared whole, so a missing or an extra command of the type fails the
        // case just as a wrong value does.
        EXPECT_EQ(values, c.values);
    }
}

// Every generated GOTO of a block lands on a generated LABEL of the same
// block, and each generated label is placed once.
TEST(GrammarCommands, GeneratedJumpsPairWithTheirLabels) {
    // Each program uses a construct that needs jumps the source does not spell out: branches, the
    // loops, break and continue, and a return inside an if in a sub.
    const char *programs[] = {
        "if a then b = 1 elsif c then b = 2 else b = 3 endif",
        "if a b = 1\n",
        "for i = 1 to 3 step 2: if i = 2 then continue endif: next i",
        "while (a and b or c) a = a - 1 wend",
        "repeat: a = a + 1: until (a > 3)",
        "do: break: loop",
        "sub pairs()\nif 1 then return endif\nend sub",
    };
    for (const char *program : programs) {
        SCOPED_TRACE(program);
        Compiled compiled = compile(program);
        ASSERT_EQ(compiled.result, 0);
        std::vector<std::string> labels, gotos;
        for (command *cmd : compiled.commands) {
            const char *name = static_cast<const char *>(cmd->pointer);
            // Names the grammar generates start with "***"; labels written in a program and
            // commands without a pointer are left out.
            if (name == nullptr || strncmp(name, "***", 3) != 0) continue;
            if (cmd->type == cLABEL) labels.push_back(name);
            if (cmd->type == cGOTO) gotos.push_back(name);
        }
        // Each jump needs exactly one label of its name: none would leave it without a target, and
        // two would make the target ambiguous. Several jumps may share a label.
        for (const std::string &target : gotos)
            EXPECT_EQ(std::count(labels.begin(), labels.end(), target), 1) << target;
        // This also covers labels that no collected cGOTO names, which the loop above never looks
        // at.
        for (const std::string &label : labels)
            EXPECT_EQ(std::count(labels.begin(), labels.end(), label), 1) << label;
        // The depth must be back at 0 after each program. The interpreter is shared, so anything
        // left behind would still be there when the next text is compiled.
        EXPECT_EQ(stack_depth(), 0);
    }
}

// Follows one program through the names it produces, inside a sub and outside it. Names get the
// prefix "main."; the static variable s and the label here, both inside the sub, also get
// "@main.quals". The local l, the parameter p and the assigned x get no such suffix although they
// stand in the sub too, and neither does the label 10 outside it.
TEST(GrammarCommands, NamesAreQualified) {
    Compiled c = compile("sub quals(p)\nlocal l\nstatic s\ngoto here\nlabel here\nx = p\nend sub\ngoto 10\n10 y = 1");
    ASSERT_EQ(c.result, 0);
    std::vector<std::string> names;
    for (command *cmd : c.commands) {
        // Jumps, labels and user functions carry their name in pointer, while the variable
        // commands below carry it in name, so the two groups are read differently.
        if (cmd->type == cGOTO || cmd->type == cLABEL || cmd->type == cUSER_FUNCTION) {
            const char *name = static_cast<const char *>(cmd->pointer);
            // Generated labels and jumps are left out, so that the list holds only names that come
            // from the program text.
            if (strncmp(name, "***", 3) != 0) names.push_back(name);
        }
        if (cmd->type == cMAKELOCAL || cmd->type == cMAKESTATIC || cmd->type == cPOPDBLSYM) names.push_back(cmd->name);
    }
    const std::vector<std::string> expected = {
        "main.quals",           "main.p",         "main.p",  "main.l", "main.s@main.quals",
        "main.here@main.quals", "main.here@main.quals", "main.x", "main.10", "main.10", "main.y"};
    // Order and repetition count here. main.10 is expected twice, once for the goto and once for
    // the label, and main.p stands twice because two of the collected commands name the parameter.
    EXPECT_EQ(names, expected);
}

}  // namespace
