/* qel.y: the grammar.
 *
 * The program is compiled in one pass, with no syntax tree: every rule
 * appends its commands (add_command and the create_x builders) the moment it
 * is recognised, so operands come before their operators and a statement's
 * commands stand in the order in which they run.  Control flow is made of
 * generated labels and GOTOs kept on the parse-time label stack (pushlabel,
 * poplabel, pushgoto, popgoto, storelabel, matchgoto); block statements put
 * loop and switch markers around their bodies, laid out exactly as BREAK and
 * CONTINUE expect to find them at run time.
 *
 * Numbers and strings are kept apart by the syntax: `expression` is numeric,
 * `string_expression` is a string, and a comparison of two strings is a
 * number.  Which one a text is follows from its leaves (a$ and "x" are
 * strings, a and 1 numbers), so the parser never has to decide early.
 *
 * Line numbers are counted here, not in the scanner: every separator carries
 * the number of newlines it consumed, and the separator that ends an
 * imported file (-1) switches back to the importing file.
 *
 * Conflicts: one shift/reduce conflict is expected.  FILEPANEL SAVE$ s is
 * complete before a ",", where FILEPANEL SAVE$ s, t could go on; the shift
 * makes the comma belong to FILEPANEL SAVE$ (so "print filepanel save$ a$,
 * b$" prints the two-argument form).  Every other ambiguity is settled by the
 * precedence declarations below. */

%{
#include "qel.h"
#include "function_codes.h"
#include "scanner_support.h"

#include <cstring>

/* The parser's state and value stacks start with 200 entries and are
 * doubled as needed up to 10000; beyond that the parse stops with "parser
 * stack overflow". */
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000

/* Set and cleared around subroutine definitions. */
int function_type = 0;          /* 0 outside a definition, 1 numeric, 2 string */
char *current_function = nullptr;
int exported = 0;
int tileol = 0;                 /* 0 while INPUT, 1 while LINE INPUT is compiled */

/* Open blocks, each with the line of the block of its kind opened last. */
static int missing_endif = 0, missing_endif_line = 0;
static int missing_next = 0, missing_next_line = 0;
static int missing_wend = 0, missing_wend_line = 0;
static int missing_until = 0, missing_until_line = 0;
static int missing_loop = 0, missing_loop_line = 0;
static int missing_endsub = 0, missing_endsub_line = 0;

static void report_missing(int level, const char *message);
static void missing_block_end(int count, int line, const char *what);
static bool begin_sub(int is_exported);
static void begin_sub_body(void);
static void end_sub(void);
static bool compile_return(int kind);

static void cmd(int type) { add_command(type, nullptr); }
/* A variable, array or subroutine name, qualified with the file's short
 * name. */
static const char *qname(const char *name) { return dotify(name, 0); }
/* A label name: inside a subroutine definition also "@" and the
 * subroutine's name, so labels are local to their subroutine. */
static const char *lname(const char *name) { return dotify(name, function_type != 0 ? 1 : 0); }
/* A STATIC name carries the subroutine's name too. */
static const char *sname(const char *name) { return dotify(name, current_function != nullptr ? 1 : 0); }
static void named(int type, const char *name) { add_command(type, qname(name)); }
static void console_stream(int direction)
{
    create_pushdbl(1234);
    create_pps(ccPUSHSTREAM, direction);
}
static double digits_value(const char *digits) { return strtod(digits, nullptr); }
static void string_literal(char *text)
{
    if (text == nullptr) {
        qerror(ERROR, "String not terminated");
        create_pushstr("");
    } else {
        create_pushstr(text);
        my_free(text);
    }
}
static void instr_check(void)
{
    if (check_compat)
        qerror(WARNING, "instr() has changed in version 2.712");
}
%}

%define parse.trace

%union {
    double fnum;
    char *text;
    int sep;
}

%token <fnum> tFNUM
%token <text> tSYMBOL tSTRSYM tDIGITS tDOCU tSTRING
%token <sep> tSEP
%token tEOPROG tLABEL tIMPORT

%token tABS tACOS tADD tALERT tAND tAS tASC tASIN tATAN tBIN tBIND tBOXVIEW
%token tBREAK tBUTTON tCASE tCHECKBOX tCHR tCIRCLE tCLEAR tCLIPBOARD tCLOSE
%token tCOLORCONTROL tCOLUMN tCOLUMNBOX tCOMPILE tCONTINUE tCOPY tCOS tCOUNT
%token tCURVE tDATA tDATE tDEC tDEFAULT tDO tDOT tDRAW tDROPBOX tDROPZONE
%token tELLIPSE tELSE tEND tERROR tEXECUTE tEXIT tEXP tEXPORT tFILEPANEL tFLUSH
%token tFOR tFRAC tGET tGLOB tGOSUB tGOTO tHASHMARKS tHEIGHT tHEX tHIDE tIF
%token tIMAGE tINKEY tINPUT tINSTR tINT tINTERRUPT tISMOUSEIN tITEM tKEYBOARD
%token tLAYOUT tLEFT tLEN tLET tLINE tLISTBOX tLOAD tLOCAL tLOCALIZE tLOG tLOOP
%token tLOWER tLTRIM tMAX tMENU tMESSAGE tMID tMIN tMOD tMOUSE tNEW tNEXT tON
%token tOPEN tOPTION tOR tORIGIN tPASTE tPEEK tPOKE tPRINTER tRADIOBUTTON tRAN
%token tREAD tREADING tRECT tREMOVE tREPEAT tRESIZE tRESTORE tRETURN tREVERSE
%token tRIGHT tRINSTR tRTRIM tRUNTIME_CREATED_SUB tSAVE tSCREEN tSEEK tSELECT
%token tSET tSHOW tSIG tSIN tSLIDER tSORT tSPLIT tSQR tSQRT tSTATIC tSTEP tSTR
%token tSUBMENU tSVG tSWITCH tSYSTEM tTAB tTABVIEW tTAN tTELL tTEXT
%token tTEXTCONTROL tTEXTEDIT tTHEN tTIME tTO tTOKEN tTOOLTIP tTRANSLATE
%token tTREEBOX tTRIM tUNTIL tUPPER tUSING tVAL tVIEW tWHILE tWINDOW tWRITING

%token tEXECUTE2 tENDSUB tENDIF tWEND tSEND tSUB tELSIF tPRINT tCOLOUR tDIM
%token tNOT tEOR tFILL tPUTBIT tGETBIT tPUTCHAR tGETCHAR tWAIT tBELL tARDIM
%token tARSIZE tGETNUM tMYEOF tAT tSYSTEM2 tPEEK2 tTOKENALT tSPLITALT
%token tPOW tNEQ tLEQ tGEQ tEQU tLTN tGTN

%type <text> label_name func_open strfunc_open next_name
%type <fnum> data_number

/* Loosest first.  Every comparison has a level of its own.  PREFIXFN is the
 * level of the GUI functions written without parentheses (FILEPANEL LOAD$
 * s and their like): their last argument takes arithmetic and "+" with it,
 * but stops before a comparison.  TIGHTFN is the level of ISMOUSEIN, MOUSE
 * MESSAGE$ and keyboard MESSAGE$, also written with parentheses: their
 * argument stops before "+", so ismousein("v") + 1 adds to the result. */
%left tOR
%left tAND
%precedence tNOT
%left tNEQ
%left tGEQ
%left tLEQ
%left tLTN
%left tGTN
%left tEQU
%precedence PREFIXFN
%left '+' '-'
%precedence TIGHTFN
%left '*' '/'
%left tPOW
%precedence UMINUS

%expect 1

%%

  /* program -> statements EOPROG */
program:
    statement_list tEOPROG      { YYACCEPT; }
  ;

statement_list:
    statement
  | statement_list separator statement
  ;

  /* A separator first stops the compilation when an error has been reported
   * (so the statement in which it was reported is still compiled), then
   * counts its lines, or at the end of an imported file switches back. */
separator:
    tSEP    {
                if (errorlevel <= ERROR) YYABORT;
                if ($1 < 0) switchlib(); else yylineno += $1;
            }
  ;

statement:
    %empty
  | assignment
  | tLET assignment
  | call_statement
  | tDIM dim_list
  | tGOTO label_name            { create_goto(lname($2)); my_free($2); }
  | tGOSUB label_name           { create_gosub(lname($2)); my_free($2); }
  | tLABEL label_name           { create_label(lname($2), cLABEL); my_free($2); }
  | tON expression tGOTO        { cmd(cSKIPPER); } on_goto_list   { cmd(cNOP); }
  | tON expression tGOSUB       { cmd(cSKIPPER); } on_gosub_list  { cmd(cNOP); }
  | tON tINTERRUPT tBREAK       { create_exception(1); }
  | tON tINTERRUPT tCONTINUE    { create_exception(0); }
  | tRESTORE                    { create_restore(""); }
  | tRESTORE label_name         { create_restore(lname($2)); my_free($2); }
  | tREAD read_list
  | tDATA data_list
  | print_statement
  | input_statement
  | open_statement
  | tCLOSE hashed_expression    { cmd(cCLOSE); }
  | tCLOSE tPRINTER             { cmd(cCLOSEPRN); }
  | tSEEK hashed_expression ',' expression                          { cmd(cSEEK); cmd(cCHECKSEEK); }
  | tSEEK hashed_expression ',' expression ',' string_expression    { cmd(cSEEK2); cmd(cCHECKSEEK); }
  | tCLEAR tSCREEN              { cmd(cCLEARSCR); }
  | tWAIT expression            { cmd(cWAIT); }
  | tBELL                       { cmd(cBELL); }
  | tINKEY                      { create_pushdbl(-1); create_function(FN_INKEY); cmd(cPOP); }
  | tINKEY '(' ')'              { create_pushdbl(-1); create_function(FN_INKEY); cmd(cPOP); }
  | tINKEY '(' expression ')'   { create_function(FN_INKEY); cmd(cPOP); }
  | tSYSTEM2 '(' string_expression ')'  { create_function(FN_SYSTEM); cmd(cPOP); }
  | tPOKE string_expression ',' string_expression   { create_poke('s'); }
  | tPOKE string_expression ',' expression          { create_poke('d'); }
  | tPOKE hashed_expression ',' string_expression   { create_poke('S'); }
  | tPOKE hashed_expression ',' expression          { create_poke('D'); }
  | tERROR string_expression    { cmd(cERROR_STMT); }
  | tCOMPILE string_expression  { cmd(cCOMPILE); }
  | exec_open string_expression exec_args ')'   { create_execute(0); cmd(cPOP); cmd(cPOP); }
  | exec2_open string_expression exec_args ')'  { create_execute(1); cmd(cPOP); cmd(cPOP); }
  | tEND                        { cmd(cEND); }
  | tEXIT                       { create_pushdbl(0); cmd(cEXIT); }
  | tEXIT expression            { cmd(cEXIT); }
  | tBIND string_expression     { cmd(cBIND); }
  | tDOCU                       { create_docu($1); }
  | tIMPORT                     {
                                    report_missing(ERROR, "do not import a library in a loop or an if-statement");
                                    switchlib();
                                }
  | if_statement
  | for_statement
  | while_statement
  | repeat_statement
  | do_statement
  | switch_statement
  | tBREAK                      {
                                    if (in_loop == 0) qerror(ERROR, "break outside loop");
                                    cmd(cBREAK);
                                }
  | tCONTINUE                   {
                                    if (in_loop == 0) qerror(ERROR, "continue outside loop");
                                    cmd(cCONTINUE);
                                }
  | sub_definition
  | tLOCAL                      {
                                    if (function_type == 0) qerror(ERROR, "no use for 'local' outside functions");
                                } local_list
  | tSTATIC                     {
                                    if (function_type == 0) qerror(ERROR, "no use for 'static' outside functions");
                                } static_list
  | tRETURN                     { if (!compile_return(0)) YYABORT; }
  | tRETURN expression          { if (!compile_return(1)) YYABORT; }
  | tRETURN string_expression   { if (!compile_return(2)) YYABORT; }
  | gui_statement
  ;

  /* v = n, v$ = s, a(i, ...) = n, a$(i, ...) = s, and the string targets of
   * MID$, LEFT$ and RIGHT$ changed in place. */
assignment:
    tSYMBOL tEQU expression                         { named(cPOPDBLSYM, $1); my_free($1); }
  | tSTRSYM tEQU string_expression                  { named(cPOPSTRSYM, $1); my_free($1); }
  | func_open call_args ')' tEQU expression         { create_doarray(qname($1), 1); my_free($1); }
  | strfunc_open call_args ')' tEQU string_expression { create_doarray(qname($1), 3); my_free($1); }
  | tMID '(' string_target ',' expression ',' expression ')' tEQU string_expression
                                                    { create_changestring(FN_MID3); }
  | tMID '(' string_target ',' expression ')' tEQU string_expression
                                                    { create_changestring(FN_MID2); }
  | tLEFT '(' string_target ',' expression ')' tEQU string_expression
                                                    { create_changestring(FN_LEFT); }
  | tRIGHT '(' string_target ',' expression ')' tEQU string_expression
                                                    { create_changestring(FN_RIGHT); }
  ;

  /* A string variable or element lent to MID$ = ..., TOKEN$ and SPLIT$. */
string_target:
    tSTRSYM                     { named(cPUSHSTRPTR, $1); my_free($1); }
  | strfunc_open call_args ')'  { create_doarray(qname($1), 4); my_free($1); }
  ;

  /* a(args) as a statement calls a and drops its result. */
call_statement:
    func_open call_args ')'     { create_call(qname($1)); cmd(cPOP); my_free($1); }
  | strfunc_open call_args ')'  { create_call(qname($1)); cmd(cPOP); my_free($1); }
  ;

  /* A name followed by "(" starts an argument list with its marker. */
func_open:
    tSYMBOL '('                 { cmd(cPUSHFREE); $$ = $1; }
  ;
strfunc_open:
    tSTRSYM '('                 { cmd(cPUSHFREE); $$ = $1; }
  ;
exec_open:
    tEXECUTE '('                { cmd(cPUSHFREE); }
  ;
exec2_open:
    tEXECUTE2 '('               { cmd(cPUSHFREE); }
  ;

  /* Arguments, indices and sizes alike: numbers or strings as written; the
   * commands that take them check their kinds at run time. */
call_args:
    %empty
  | argument_list
  ;
argument_list:
    argument
  | argument_list ',' argument
  ;
argument:
    expression
  | string_expression
  ;
exec_args:
    %empty
  | exec_args ',' argument
  ;

dim_list:
    dim_item
  | dim_list ',' dim_item
  ;
dim_item:
    func_open call_args ')'     { create_dim(qname($1), 'D'); my_free($1); }
  | strfunc_open call_args ')'  { create_dim(qname($1), 'S'); my_free($1); }
  ;

label_name:
    tSYMBOL
  | tDIGITS
  ;

on_goto_list:
    label_name                      { create_goto(lname($1)); cmd(cFINDNOP); my_free($1); }
  | on_goto_list ',' label_name     { create_goto(lname($3)); cmd(cFINDNOP); my_free($3); }
  ;
on_gosub_list:
    label_name                      { create_gosub(lname($1)); cmd(cFINDNOP); my_free($1); }
  | on_gosub_list ',' label_name    { create_gosub(lname($3)); cmd(cFINDNOP); my_free($3); }
  ;

read_list:
    read_item
  | read_list ',' read_item
  ;
read_item:
    tSYMBOL                     { create_readdata('d'); named(cPOPDBLSYM, $1); my_free($1); }
  | tSTRSYM                     { create_readdata('s'); named(cPOPSTRSYM, $1); my_free($1); }
  | func_open call_args ')'     { create_readdata('d'); create_doarray(qname($1), 1); my_free($1); }
  | strfunc_open call_args ')'  { create_readdata('s'); create_doarray(qname($1), 3); my_free($1); }
  ;

data_list:
    data_item
  | data_list ',' data_item
  ;
data_item:
    tSTRING                     {
                                    if ($1 == nullptr) {
                                        qerror(ERROR, "String not terminated");
                                        create_strdata("");
                                    } else {
                                        create_strdata($1);
                                        my_free($1);
                                    }
                                }
  | data_number                 { create_dbldata($1); }
  | '+' data_number             { create_dbldata($2); }
  | '-' data_number             { create_dbldata(-$2); }
  ;
data_number:
    tFNUM                       { $$ = $1; }
  | tDIGITS                     { $$ = digits_value($1); my_free($1); }
  ;

  /* [#]n: a stream number, the "#" optional. */
hashed_expression:
    expression
  | '#' expression
  ;

  /* #n in PRINT and INPUT: a name, digits or a parenthesised expression. */
stream_number:
    tSYMBOL                     { named(cPUSHDBLSYM, $1); my_free($1); }
  | tDIGITS                     {
                                    create_pushdbl((double)strtol($1, nullptr, 10));
                                    my_free($1);
                                }
  | '(' expression ')'
  ;

  /* Cursor position: column, row. */
at_clause:
    tAT '(' expression ',' expression ')'
  ;

  /* print_statement -> PRINT intro items end: the intro selects the stream
   * (and positions and colours the console), each item is one PRINT, the
   * end prints a newline or a tab, or nothing after ";". */
print_statement:
    tPRINT print_intro print_list print_end
  ;
print_intro:
    %empty                                      { console_stream(0); }
  | '#' stream_number                           { create_pps(ccPUSHSTREAM, 0); }
  | tREVERSE                                    { create_colour(1); console_stream(0); }
  | tCOLOUR '(' string_expression ')'           { create_colour(2); console_stream(0); }
  | tCOLOUR '(' string_expression ',' string_expression ')'
                                                { create_colour(3); console_stream(0); }
  | at_clause                                   { cmd(cMOVE); console_stream(0); }
  | tREVERSE at_clause                          { cmd(cMOVE); create_colour(1); console_stream(0); }
  | tCOLOUR '(' string_expression ')' at_clause { cmd(cMOVE); create_colour(2); console_stream(0); }
  | tCOLOUR '(' string_expression ',' string_expression ')' at_clause
                                                { cmd(cMOVE); create_colour(3); console_stream(0); }
  | at_clause tREVERSE                          { create_colour(1); cmd(cMOVE); console_stream(0); }
  | at_clause tCOLOUR '(' string_expression ')' { create_colour(2); cmd(cMOVE); console_stream(0); }
  | at_clause tCOLOUR '(' string_expression ',' string_expression ')'
                                                { create_colour(3); cmd(cMOVE); console_stream(0); }
  ;
  /* The first item may be missing: "print , x" and "print #1, x". */
print_list:
    print_first
  | print_list ',' print_item
  ;
print_first:
    %empty
  | print_item
  ;
print_item:
    expression                                  { create_print('d'); }
  | expression tUSING string_expression         { create_print('u'); }
  | expression tUSING '(' string_expression ',' string_expression ')'
                                                { create_print('U'); }
  | string_expression                           { create_print('s'); }
  ;
print_end:
    %empty          { create_colour(0); create_print('n'); create_pps(ccPOPSTREAM, 0); }
  | ';'             { create_colour(0); create_pps(ccPOPSTREAM, 0); }
  | ','             { create_colour(0); create_print('t'); create_pps(ccPOPSTREAM, 0); }
  ;

  /* INPUT #n items, or INPUT [AT(x, y)] ["prompt"] items; LINE INPUT alike. */
input_statement:
    tINPUT                      { tileol = 0; } input_body
  | tLINE tINPUT                { tileol = 1; } input_body
  ;
input_body:
    '#' stream_number           { create_pps(ccPUSHSTREAM, 1); } input_list
                                { create_pps(ccPOPSTREAM, 0); }
  | input_at                    { console_stream(1); } input_prompt input_list
                                { create_pps(ccPOPSTREAM, 0); }
  ;
input_at:
    %empty
  | at_clause                   { cmd(cMOVE); }
  ;
input_prompt:
    %empty                      { create_pushstr("?"); create_print('s'); }
  | tSTRING                     { string_literal($1); create_print('s'); }
  ;
input_list:
    input_item
  | input_list ','              { cmd(cCHKPROMPT); } input_item
  ;
input_item:
    tSYMBOL                     { create_myread('d', tileol); named(cPOPDBLSYM, $1); my_free($1); }
  | tSTRSYM                     { create_myread('s', tileol); named(cPOPSTRSYM, $1); my_free($1); }
  | func_open call_args ')'     { create_myread('d', tileol); create_doarray(qname($1), 1); my_free($1); }
  | strfunc_open call_args ')'  { create_myread('s', tileol); create_doarray(qname($1), 3); my_free($1); }
  ;

  /* The statement forms of OPEN stop the program when the stream does not
   * open (CHECKOPEN); OPEN PRINTER starts the PostScript printer. */
open_statement:
    tOPEN hashed_expression ',' string_expression ',' string_expression
                                { create_myopen(3); cmd(cCHECKOPEN); }
  | tOPEN hashed_expression ',' string_expression
                                { create_myopen(1); cmd(cCHECKOPEN); }
  | tOPEN hashed_expression ',' tPRINTER
                                { create_myopen(9); cmd(cCHECKOPEN); }
  | tOPEN string_expression tFOR tREADING tAS hashed_expression
                                { cmd(cSWAP); create_pushstr("r"); create_myopen(3); cmd(cCHECKOPEN); }
  | tOPEN string_expression tFOR tWRITING tAS hashed_expression
                                { cmd(cSWAP); create_pushstr("w"); create_myopen(3); cmd(cCHECKOPEN); }
  | tOPEN tPRINTER              { create_openprinter(0); }
  | tOPEN tPRINTER string_expression
                                { create_openprinter(1); }
  ;

  /* ---------------------------------------------------------------- */
  /* Blocks.  H, M, X, L, E, N below are generated labels. */

  /* IF cond THEN body [ELSIF cond [THEN] body]... [ELSE body] ENDIF, or the
   * one-line IF cond body (up to the end of the line, where the scanner
   * produces the ENDIF).  Which one it is shows in the token after the
   * condition; the scanner has read it already, so a newline directly after
   * the condition belongs to the one-line IF's body. */
if_statement:
    tIF expression if_block_condition tTHEN
        { missing_endif++; missing_endif_line = yylineno; }
    statement_list if_branch_done elsif_list else_part endif_token
        { poplabel(); missing_endif--; }
  | tIF expression if_short_condition statement_list tENDIF
        { poplabel(); }
  ;
  /* DECIDE; E is only stored; GOTO N to the next branch. */
if_block_condition:
    %empty          { cmd(cDECIDE); storelabel(); pushlabel(); }
  ;
  /* DECIDE; GOTO L past the body. */
if_short_condition:
    %empty          { fi_pending++; cmd(cDECIDE); pushlabel(); }
  ;
  /* GOTO E; LABEL N. */
if_branch_done:
    %empty          { stack_swap(); matchgoto(); stack_swap(); poplabel(); }
  ;
elsif_list:
    %empty
  | elsif_list elsif_clause
  ;
elsif_clause:
    tELSIF expression elsif_condition then_optional statement_list if_branch_done
  ;
elsif_condition:
    %empty          { cmd(cDECIDE); pushlabel(); }
  ;
then_optional:
    %empty
  | tTHEN
  ;
else_part:
    %empty
  | tELSE statement_list
  ;
endif_token:
    tENDIF
  | tEOPROG         { missing_block_end(missing_endif, missing_endif_line, "endif"); YYABORT; }
  ;

  /* FOR v = n TO m [STEP k] body NEXT [v]:
   *   RESETSKIPONCE; LABEL H; CONTINUE_HERE; BREAK_MARK; n; m; k;
   *   SKIPONCE; GOTO M; STARTFOR; POPDBLSYM v;
   *   LABEL M; PUSHDBLSYM v; FORINCREMENT; POPDBLSYM v; PUSHDBLSYM v;
   *   FORCHECK; DECIDE; GOTO X; body; GOTO H; LABEL X; BREAK_MARK; BREAK_HERE */
for_statement:
    tFOR            { missing_next++; missing_next_line = yylineno; }
    tSYMBOL tEQU    {
                        pushname(qname($3));
                        cmd(cRESETSKIPONCE);
                        pushgoto();
                        cmd(cCONTINUE_HERE);
                        create_break_mark(0, 1);
                    }
    expression tTO expression step_part
                    {
                        cmd(cSKIPONCE);
                        pushlabel();
                        cmd(cSTARTFOR);
                        named(cPOPDBLSYM, $3);
                        poplabel();
                        named(cPUSHDBLSYM, $3);
                        cmd(cFORINCREMENT);
                        named(cPOPDBLSYM, $3);
                        named(cPUSHDBLSYM, $3);
                        cmd(cFORCHECK);
                        cmd(cDECIDE);
                        pushlabel();
                    }
    statement_list  { stack_swap(); popgoto(); poplabel(); }
    next_token next_name
                    {
                        missing_next--;
                        stackentry *entry = pop(SE_STRING);
                        if ($next_name != nullptr) {
                            const char *written = qname($next_name);
                            const char *opened = static_cast<const char *>(entry->pointer);
                            bool same = opened != nullptr && strcmp(opened, written) == 0;
                            my_free($next_name);
                            if (!same) {
                                qerror(ERROR, "'for' and 'next' do not match");
                                YYABORT;
                            }
                        }
                        my_free($3);
                        create_break_mark(0, -1);
                        cmd(cBREAK_HERE);
                    }
  ;
step_part:
    %empty                      { create_pushdbl(1); }
  | tSTEP expression
  ;
next_token:
    tNEXT
  | tEOPROG         { missing_block_end(missing_next, missing_next_line, "next"); YYABORT; }
  ;
next_name:
    %empty                      { $$ = nullptr; }
  | tSYMBOL                     { $$ = $1; }
  ;

  /* WHILE (cond) body WEND: CONTINUE_HERE; BREAK_MARK; LABEL H; cond; DECIDE;
   * GOTO X; body; GOTO H; LABEL X; BREAK_MARK; BREAK_HERE */
while_statement:
    tWHILE          {
                        cmd(cCONTINUE_HERE);
                        create_break_mark(0, 1);
                        missing_wend++;
                        missing_wend_line = yylineno;
                        pushgoto();
                    }
    '(' expression ')'
                    { cmd(cDECIDE); pushlabel(); }
    statement_list wend_token
                    {
                        missing_wend--;
                        stack_swap();
                        popgoto();
                        poplabel();
                        create_break_mark(0, -1);
                        cmd(cBREAK_HERE);
                    }
  ;
wend_token:
    tWEND
  | tEOPROG         { missing_block_end(missing_wend, missing_wend_line, "wend"); YYABORT; }
  ;

  /* REPEAT body UNTIL (cond): CONTINUE_HERE; BREAK_MARK; LABEL H; body;
   * cond; DECIDE; GOTO H; BREAK_MARK; BREAK_HERE */
repeat_statement:
    tREPEAT         {
                        cmd(cCONTINUE_HERE);
                        create_break_mark(0, 1);
                        missing_until++;
                        missing_until_line = yylineno;
                        pushgoto();
                    }
    statement_list until_token '(' expression ')'
                    {
                        missing_until--;
                        cmd(cDECIDE);
                        popgoto();
                        create_break_mark(0, -1);
                        cmd(cBREAK_HERE);
                    }
  ;
until_token:
    tUNTIL
  | tEOPROG         { missing_block_end(missing_until, missing_until_line, "until"); YYABORT; }
  ;

  /* DO body LOOP: CONTINUE_HERE; BREAK_MARK; LABEL H; body; GOTO H;
   * BREAK_MARK; BREAK_HERE */
do_statement:
    tDO             {
                        cmd(cCONTINUE_HERE);
                        create_break_mark(0, 1);
                        missing_loop++;
                        missing_loop_line = yylineno;
                        pushgoto();
                    }
    statement_list loop_token
                    {
                        missing_loop--;
                        popgoto();
                        create_break_mark(0, -1);
                        cmd(cBREAK_HERE);
                    }
  ;
loop_token:
    tLOOP
  | tEOPROG         { missing_block_end(missing_loop, missing_loop_line, "loop"); YYABORT; }
  ;

  /* SWITCH value seps [CASE value body]... [DEFAULT sep body] END SWITCH.
   * The switch value stays on the value stack above a switch mark while the
   * switch runs; each CASE compares with it and MINOR_BREAK skips to the
   * next branch when it does not match. */
switch_statement:
    tSWITCH         {
                        push_switch_id();
                        cmd(cPUSH_SWITCH_MARK);
                        create_break_mark(0, 1);
                        cmd(cCONTINUE_CORRECTION);
                    }
    switch_value switch_separators case_list default_part tSEND
                    {
                        create_break_mark(-1, 0);
                        cmd(cBREAK_HERE);
                        create_break_mark(0, -1);
                        cmd(cBREAK_HERE);
                        create_clean_switch_mark(0, 0);
                        pop_switch_id();
                    }
  ;
switch_value:
    expression
  | string_expression
  ;
switch_separators:
    tSEP                        { if ($1 >= 0) yylineno += $1; }
  | switch_separators tSEP      { if ($2 >= 0) yylineno += $2; }
  ;
case_list:
    %empty
  | case_list case_clause
  ;
case_clause:
    tCASE           { create_break_mark(-1, 0); cmd(cBREAK_HERE); }
    switch_value    {
                        cmd(cSWITCH_COMPARE);
                        cmd(cDECIDE);
                        cmd(cMINOR_BREAK);
                        create_break_mark(1, 0);
                    }
    statement_list  { cmd(cNEXT_CASE); }
  ;
default_part:
    %empty
  | tDEFAULT tSEP   {
                        if ($2 >= 0) yylineno += $2;
                        create_break_mark(-1, 0);
                        cmd(cBREAK_HERE);
                    }
    statement_list
  ;

  /* [EXPORT] SUB name(params) body END SUB, compiled in place between a
   * GOTO and its LABEL so that running into it skips it. */
sub_definition:
    sub_head sub_name           { begin_sub_body(); }
    '(' parameters ')'          { create_require(SE_FREE); cmd(cPOP); }
    statement_list endsub_token { end_sub(); }
  ;
sub_head:
    tSUB                                    { if (!begin_sub(0)) YYABORT; }
  | tEXPORT tSUB                            { if (!begin_sub(1)) YYABORT; }
  | tRUNTIME_CREATED_SUB tSUB               { if (!begin_sub(0)) YYABORT; }
  | tRUNTIME_CREATED_SUB tEXPORT tSUB       { if (!begin_sub(1)) YYABORT; }
  ;
sub_name:
    tSYMBOL         {
                        function_type = 1;
                        my_free(current_function);
                        current_function = my_strdup(qname($1));
                        my_free($1);
                    }
  | tSTRSYM         {
                        function_type = 2;
                        my_free(current_function);
                        current_function = my_strdup(qname($1));
                        my_free($1);
                    }
  ;
parameters:
    %empty
  | parameter_list
  ;
parameter_list:
    parameter
  | parameter_list ',' parameter
  ;
parameter:
    tSYMBOL         {
                        create_require(SE_NUMBER);
                        create_makelocal(qname($1), SYM_NUMBER);
                        named(cPOPDBLSYM, $1);
                        my_free($1);
                    }
  | tSTRSYM         {
                        create_require(SE_STRING);
                        create_makelocal(qname($1), SYM_STRING);
                        named(cPOPSTRSYM, $1);
                        my_free($1);
                    }
  | tSYMBOL '(' ')' {
                        create_require(SE_NUMBERARRAYREF);
                        create_arraylink(qname($1), SE_NUMBERARRAYREF);
                        my_free($1);
                    }
  | tSTRSYM '(' ')' {
                        create_require(SE_STRINGARRAYREF);
                        create_arraylink(qname($1), SE_STRINGARRAYREF);
                        my_free($1);
                    }
  ;
endsub_token:
    tENDSUB
  | tEOPROG         { missing_block_end(missing_endsub, missing_endsub_line, "end-sub"); YYABORT; }
  ;

local_list:
    local_item
  | local_list ',' local_item
  ;
local_item:
    tSYMBOL                     { create_makelocal(qname($1), SYM_NUMBER); my_free($1); }
  | tSTRSYM                     { create_makelocal(qname($1), SYM_STRING); my_free($1); }
  | func_open call_args ')'     {
                                    create_makelocal(qname($1), SYM_ARRAY);
                                    create_dim(qname($1), 'd');
                                    my_free($1);
                                }
  | strfunc_open call_args ')'  {
                                    create_makelocal(qname($1), SYM_ARRAY);
                                    create_dim(qname($1), 's');
                                    my_free($1);
                                }
  ;
static_list:
    static_item
  | static_list ',' static_item
  ;
static_item:
    tSYMBOL                     { create_makestatic(sname($1), SYM_NUMBER); my_free($1); }
  | tSTRSYM                     { create_makestatic(sname($1), SYM_STRING); my_free($1); }
  | func_open call_args ')'     {
                                    create_makestatic(sname($1), SYM_ARRAY);
                                    create_dim(sname($1), 'D');
                                    my_free($1);
                                }
  | strfunc_open call_args ')'  {
                                    create_makestatic(sname($1), SYM_ARRAY);
                                    create_dim(sname($1), 'S');
                                    my_free($1);
                                }
  ;

  /* ---------------------------------------------------------------- */
  /* Expressions.  Operands first, then the operator. */

expression:
    expression tOR              { cmd(cORSHORT); pushlabel(); }
    expression                  { poplabel(); create_boole('|'); }
  | expression tAND             { cmd(cANDSHORT); pushlabel(); }
    expression                  { poplabel(); create_boole('&'); }
  | tNOT expression             { create_boole('!'); }
  | expression tEQU expression  { create_dblrelop('='); }
  | expression tNEQ expression  { create_dblrelop('!'); }
  | expression tLTN expression  { create_dblrelop('<'); }
  | expression tLEQ expression  { create_dblrelop('{'); }
  | expression tGTN expression  { create_dblrelop('>'); }
  | expression tGEQ expression  { create_dblrelop('}'); }
  | string_expression tEQU string_expression    { create_strrelop('='); }
  | string_expression tNEQ string_expression    { create_strrelop('!'); }
  | string_expression tLTN string_expression    { create_strrelop('<'); }
  | string_expression tLEQ string_expression    { create_strrelop('{'); }
  | string_expression tGTN string_expression    { create_strrelop('>'); }
  | string_expression tGEQ string_expression    { create_strrelop('}'); }
  | expression '+' expression   { create_dblbin('+'); }
  | expression '-' expression   { create_dblbin('-'); }
  | expression '*' expression   { create_dblbin('*'); }
  | expression '/' expression   { create_dblbin('/'); }
  | expression tPOW expression  { create_dblbin('^'); }
  | '-' expression %prec UMINUS { cmd(cNEGATE); }
  | '(' expression ')'
  | tFNUM                       { create_pushdbl($1); }
  | tDIGITS                     { create_pushdbl(digits_value($1)); my_free($1); }
  | tSYMBOL                     { named(cPUSHDBLSYM, $1); my_free($1); }
  | func_open call_args ')'     { named(cFUNCTION_OR_ARRAY, $1); my_free($1); }
  | numeric_function
  ;

numeric_function:
    tRAN '(' ')'                                        { create_function(FN_RAN); }
  | tRAN '(' expression ')'                             { create_function(FN_RAN1); }
  | tWINDOW tCOUNT                                      { create_function(FN_WINDOW_COUNT); }
  | tSIN '(' expression ')'                             { create_function(FN_SIN); }
  | tASIN '(' expression ')'                            { create_function(FN_ASIN); }
  | tCOS '(' expression ')'                             { create_function(FN_COS); }
  | tACOS '(' expression ')'                            { create_function(FN_ACOS); }
  | tTAN '(' expression ')'                             { create_function(FN_TAN); }
  | tATAN '(' expression ')'                            { create_function(FN_ATAN); }
  | tATAN '(' expression ',' expression ')'             { create_function(FN_ATAN2); }
  | tSYSTEM2 '(' string_expression ')'                  { create_function(FN_SYSTEM); }
  | tPEEK '(' string_expression ')'                     { create_function(FN_PEEK); }
  | tPEEK '(' hashed_expression ')'                     { create_function(FN_PEEK_STREAM); }
  | tTELL '(' hashed_expression ')'                     { create_function(FN_TELL); }
  | tEXP '(' expression ')'                             { create_function(FN_EXP); }
  | tLOG '(' expression ')'                             { create_function(FN_LOG); }
  | tLOG '(' expression ',' expression ')'              { create_function(FN_LOG2); }
  | tLEN '(' string_expression ')'                      { create_function(FN_LEN); }
  | tSQRT '(' expression ')'                            { create_function(FN_SQRT); }
  | tSQR '(' expression ')'                             { create_function(FN_SQR); }
  | tFRAC '(' expression ')'                            { create_function(FN_FRAC); }
  | tABS '(' expression ')'                             { create_function(FN_ABS); }
  | tSIG '(' expression ')'                             { create_function(FN_SIG); }
  | tINT '(' expression ')'                             { create_function(FN_INT); }
  | tVAL '(' string_expression ')'                      { create_function(FN_VAL); }
  | tASC '(' string_expression ')'                      { create_function(FN_ASC); }
  | tDEC '(' string_expression ')'                      { create_function(FN_DEC); }
  | tDEC '(' string_expression ',' expression ')'       { create_function(FN_DEC2); }
  | tAND '(' expression ',' expression ')'              { create_function(FN_AND); }
  | tOR '(' expression ',' expression ')'               { create_function(FN_OR); }
  | tEOR '(' expression ',' expression ')'              { create_function(FN_EOR); }
  | tINSTR '(' string_expression ',' string_expression ')'
                                                        { instr_check(); create_function(FN_INSTR); }
  | tINSTR '(' string_expression ',' string_expression ',' expression ')'
                                                        { create_function(FN_INSTR3); }
  | tRINSTR '(' string_expression ',' string_expression ')'
                                                        { create_function(FN_RINSTR); }
  | tRINSTR '(' string_expression ',' string_expression ',' expression ')'
                                                        { create_function(FN_RINSTR3); }
  | tMOD '(' expression ',' expression ')'              { create_function(FN_MOD); }
  | tMIN '(' expression ',' expression ')'              { create_function(FN_MIN); }
  | tMAX '(' expression ',' expression ')'              { create_function(FN_MAX); }
  | tISMOUSEIN string_expression %prec TIGHTFN          { create_function(FN_ISMOUSEIN); }
  | tCOLUMNBOX tCOUNT string_expression %prec PREFIXFN  { create_function(FN_COLUMNBOX_COUNT); }
  | tWINDOW tGETNUM string_expression ',' string_expression %prec PREFIXFN
                                                        { create_function(FN_WINDOW_GET); }
  | tDRAW tIMAGE expression ',' expression ',' string_expression ',' string_expression %prec PREFIXFN
                                                        { create_function(FN_DRAW_IMAGE); }
  | tALERT string_expression ',' string_expression ',' string_expression ','
        string_expression ',' string_expression %prec PREFIXFN
                                                        { create_function(FN_ALERT); }
  | tSVG coordinates ',' string_expression ',' string_expression %prec PREFIXFN
                                                        { create_function(FN_SVG); }
  | tMYEOF '(' hashed_expression ')'                    { cmd(cTESTEOF); }
  | tGLOB '(' string_expression ',' string_expression ')'   { cmd(cGLOB); }
  | tARDIM '(' array_reference ')'                      { add_command(cARRAYDIMENSION, ""); }
  | tARSIZE '(' array_reference ',' expression ')'      { add_command(cARRAYSIZE, ""); }
  | tTOKEN '(' string_expression ',' string_array_reference ')'
                                                        { cmd(cTOKEN); }
  | tTOKEN '(' string_expression ',' string_array_reference ',' string_expression ')'
                                                        { cmd(cTOKEN2); }
  | tSPLIT '(' string_expression ',' string_array_reference ')'
                                                        { cmd(cSPLIT); }
  | tSPLIT '(' string_expression ',' string_array_reference ',' string_expression ')'
                                                        { cmd(cSPLIT2); }
  | tOPEN '(' tPRINTER ')'                              { create_myopen(8); }
  | tOPEN '(' string_expression ')'                     { create_myopen(0); }
  | tOPEN '(' string_expression ',' string_expression ')'
                                                        { create_myopen(2); }
  | tOPEN '(' hashed_expression ',' tPRINTER ')'        { create_myopen(9); }
  | tOPEN '(' hashed_expression ',' string_expression ')'
                                                        { create_myopen(1); }
  | tOPEN '(' hashed_expression ',' string_expression ',' string_expression ')'
                                                        { create_myopen(3); }
  | exec_open string_expression exec_args ')'           { create_execute(0); cmd(cSWAP); cmd(cPOP); }
  ;

array_reference:
    tSYMBOL '(' ')'     { create_pusharrayref(qname($1), SE_NUMBERARRAYREF); my_free($1); }
  | tSTRSYM '(' ')'     { create_pusharrayref(qname($1), SE_STRINGARRAYREF); my_free($1); }
  ;
string_array_reference:
    tSTRSYM '(' ')'     { create_pusharrayref(qname($1), SE_STRINGARRAYREF); my_free($1); }
  ;

  /* x1,y1 TO x2,y2; the TO may be a comma. */
coordinates:
    expression ',' expression to_separator expression ',' expression
  ;
to_separator:
    ','
  | tTO
  ;

string_expression:
    string_expression '+' string_expression     { cmd(cCONCAT); }
  | '(' string_expression ')'
  | tSTRING                                     { string_literal($1); }
  | tSTRSYM                                     { named(cPUSHSTRSYM, $1); my_free($1); }
  | strfunc_open call_args ')'                  { named(cSTRINGFUNCTION_OR_ARRAY, $1); my_free($1); }
  | string_function
  ;

string_function:
    tDATE                                               { create_function(FN_DATE); }
  | tDATE '(' ')'                                       { create_function(FN_DATE); }
  | tTIME                                               { create_function(FN_TIME); }
  | tTIME '(' ')'                                       { create_function(FN_TIME); }
  | tMESSAGE                                            { create_function(FN_MESSAGE); }
  | tMESSAGE '(' ')'                                    { create_function(FN_MESSAGE); }
  | tCLIPBOARD tPASTE                                   { create_function(FN_CLIPBOARD_PASTE); }
  | tINKEY                                              { create_pushdbl(-1); create_function(FN_INKEY); }
  | tINKEY '(' ')'                                      { create_pushdbl(-1); create_function(FN_INKEY); }
  | tINKEY '(' expression ')'                           { create_function(FN_INKEY); }
  | tSYSTEM '(' string_expression ')'                   { create_function(FN_SYSTEM_STR); }
  | tPEEK2 '(' string_expression ')'                    { create_function(FN_PEEK_STR); }
  | tPEEK2 '(' string_expression ',' string_expression ')'
                                                        { create_function(FN_PEEK_STR2); }
  | tSTR '(' expression ')'                             { create_function(FN_STR); }
  | tSTR '(' expression ',' string_expression ')'       { create_function(FN_STR2); }
  | tSTR '(' expression ',' string_expression ',' string_expression ')'
                                                        { create_function(FN_STR3); }
  | tHEX '(' expression ')'                             { create_function(FN_HEX); }
  | tBIN '(' expression ')'                             { create_function(FN_BIN); }
  | tUPPER '(' string_expression ')'                    { create_function(FN_UPPER); }
  | tLOWER '(' string_expression ')'                    { create_function(FN_LOWER); }
  | tLTRIM '(' string_expression ')'                    { create_function(FN_LTRIM); }
  | tRTRIM '(' string_expression ')'                    { create_function(FN_RTRIM); }
  | tTRIM '(' string_expression ')'                     { create_function(FN_TRIM); }
  | tCHR '(' expression ')'                             { create_function(FN_CHR); }
  | tTRANSLATE '(' string_expression ')'                { create_function(FN_TRANSLATE); }
  | tLEFT '(' string_expression ',' expression ')'      { create_function(FN_LEFT); }
  | tRIGHT '(' string_expression ',' expression ')'     { create_function(FN_RIGHT); }
  | tMID '(' string_expression ',' expression ')'       { create_function(FN_MID2); }
  | tMID '(' string_expression ',' expression ',' expression ')'
                                                        { create_function(FN_MID3); }
  | tGETBIT '(' coordinates ')'                         { create_function(FN_GETBIT); }
  | tGETCHAR '(' coordinates ')'                        { create_function(FN_GETSCREEN); }
  | tFILEPANEL tLOAD string_expression %prec PREFIXFN   { create_function(FN_FILEPANEL_LOAD); }
  | tFILEPANEL tSAVE string_expression %prec PREFIXFN   { create_function(FN_FILEPANEL_SAVE); }
  | tFILEPANEL tSAVE string_expression ',' string_expression %prec PREFIXFN
                                                        { create_function(FN_FILEPANEL_SAVE2); }
  | tMOUSE tMESSAGE string_expression %prec TIGHTFN     { create_function(FN_MOUSE_MESSAGE); }
  | tKEYBOARD tMESSAGE string_expression %prec TIGHTFN  { create_function(FN_KEYBOARD_MESSAGE); }
  | tTEXTCONTROL tGET string_expression %prec PREFIXFN  { create_function(FN_TEXTCONTROL_GET); }
  | tTEXTEDIT tGET string_expression ',' string_expression %prec PREFIXFN
                                                        { create_function(FN_TEXTEDIT_GET); }
  | tCOLUMNBOX tGET string_expression ',' string_expression ',' expression %prec PREFIXFN
                                                        { create_function(FN_COLUMNBOX_GET); }
  | tTOKENALT '(' string_target ')'                     { cmd(cTOKENALT); }
  | tTOKENALT '(' string_target ',' string_expression ')'
                                                        { cmd(cTOKENALT2); }
  | tSPLITALT '(' string_target ')'                     { cmd(cSPLITALT); }
  | tSPLITALT '(' string_target ',' string_expression ')'
                                                        { cmd(cSPLITALT2); }
  | exec2_open string_expression exec_args ')'          { create_execute(1); cmd(cSWAP); cmd(cPOP); }
  ;

  /* ---------------------------------------------------------------- */
  /* GUI statements: the values in source order, then one command. */

gui_statement:
    tWINDOW tOPEN coordinates ',' string_expression ',' string_expression
        { add_command(cOPENWIN, nullptr)->args = 1; }
  | tWINDOW tCLOSE string_expression                                     { cmd(cCLOSEWIN); }
  | tWINDOW tSET string_expression ',' string_expression ',' string_expression
                                                                        { cmd(cWINSET1); }
  | tWINDOW tSET string_expression ',' expression ',' expression ',' expression ',' string_expression
                                                                        { cmd(cWINSET2); }
  | tWINDOW tSET string_expression ',' expression ',' expression ',' string_expression
                                                                        { cmd(cWINSET3); }
  | tWINDOW tSHOW string_expression                                     { cmd(cWINSHOW); }
  | tWINDOW tHIDE string_expression                                     { cmd(cWINHIDE); }
  | tBUTTON coordinates ',' string_expression ',' string_expression ',' string_expression
                                                                        { cmd(cBUTTON); }
  | tBUTTON tIMAGE expression ',' expression ',' string_expression ',' string_expression ','
        string_expression ',' string_expression ',' string_expression   { cmd(cBUTTONIMAGE); }
  | tMENU string_expression ',' string_expression ',' string_expression ',' string_expression
                                                                        { cmd(cMENU); }
  | tCHECKBOX expression ',' expression ',' string_expression ',' string_expression ','
        expression ',' string_expression                                { cmd(cCHECKBOX); }
  | tCHECKBOX tIMAGE expression ',' expression ',' string_expression ',' string_expression ','
        string_expression ',' string_expression ',' string_expression ',' expression ','
        string_expression                                               { cmd(cCHECKBOXIMAGE); }
  | tCHECKBOX tSET string_expression ',' expression                     { cmd(cCHECKBOXSET); }
  | tRADIOBUTTON expression ',' expression ',' string_expression ',' string_expression ','
        expression ',' string_expression                                { cmd(cRADIOBUTTON); }
  | tRADIOBUTTON tSET string_expression ',' expression                  { cmd(cRADIOSET); }
  | tTEXTCONTROL coordinates ',' string_expression ',' string_expression ',' string_expression ','
        string_expression                                               { cmd(cTEXTCONTROL); }
  | tTEXTCONTROL tSET string_expression ',' string_expression           { cmd(cTEXTCONTROL2); }
  | tTEXTCONTROL tSET string_expression ',' expression                  { cmd(cTEXTCONTROL3); }
  | tTEXTCONTROL tCLEAR string_expression                               { cmd(cTEXTCONTROL4); }
  | tLISTBOX coordinates ',' string_expression ',' expression ',' string_expression
                                                                        { cmd(cLISTBOX); }
  | tLISTBOX tCLEAR string_expression                                   { cmd(cITEMCLEAR); }
  | tLISTBOX tREMOVE string_expression ',' string_expression            { cmd(cITEMREMOVE); }
  | tLISTBOX tSORT string_expression                                    { cmd(cLISTSORT); }
  | tDROPBOX coordinates ',' string_expression ',' string_expression ',' string_expression
                                                                        { cmd(cDROPBOX); }
  | tITEM tADD string_expression ',' string_expression ',' string_expression
                                                                        { cmd(cITEMADD); }
  | tALERT string_expression ',' string_expression ',' expression       { cmd(cALERT); }
  | tTEXT expression ',' expression ',' string_expression ',' string_expression ','
        string_expression                                               { cmd(cTEXT); }
  | tLOCALIZE                                                           { cmd(cLOCALIZE); }
  | tLAYOUT string_expression ',' string_expression                     { cmd(cLAYOUT); }
  | tVIEW coordinates ',' string_expression ',' string_expression       { cmd(cVIEW); }
  | tVIEW tREMOVE string_expression                                     { cmd(cWINCLEAR); }
  | tVIEW tDROPZONE string_expression                                   { cmd(cDROPZONE); }
  | tBOXVIEW coordinates ',' string_expression ',' string_expression ',' expression ','
        string_expression                                               { cmd(cBOXVIEW); }
  | tTAB coordinates ',' string_expression ',' string_expression        { cmd(cTAB); }
  | tTABVIEW string_expression ',' string_expression ',' string_expression
                                                                        { cmd(cTABVIEW); }
  | tTEXTEDIT coordinates ',' string_expression ',' expression ',' string_expression
                                                                        { cmd(cTEXTEDIT); }
  | tTEXTEDIT tADD string_expression ',' string_expression ',' string_expression
                                                                        { cmd(cTEXTADD); }
  | tTEXTEDIT tSET string_expression ',' string_expression ',' string_expression
                                                                        { cmd(cTEXTSET); }
  | tTEXTEDIT tCLEAR string_expression ',' string_expression            { cmd(cTEXTCLEAR); }
  | tDRAW tTEXT expression ',' expression ',' string_expression ',' string_expression
                                                                        { cmd(cDRAWTEXT); }
  | tDRAW tRECT coordinates ',' string_expression                       { cmd(cDRAWRECT); }
  | tDRAW tFLUSH string_expression                                      { cmd(cDRAWCLEAR); }
  | tDRAW tDOT expression ',' expression ',' string_expression          { cmd(cDOT); }
  | tDRAW tLINE coordinates ',' string_expression                       { cmd(cLINE); }
  | tDRAW tCIRCLE expression ',' expression ',' expression ',' string_expression
                                                                        { cmd(cCIRCLE); }
  | tDRAW tELLIPSE expression ',' expression ',' expression ',' expression ',' string_expression
                                                                        { cmd(cDRAWELLIPSE); }
  | tDRAW tCURVE expression ',' expression ',' expression ',' expression ',' expression ','
        expression ',' expression ',' expression ',' string_expression  { cmd(cDRAWCURVE); }
  | tDRAW tSET string_expression ',' string_expression                  { cmd(cDRAWSET1); }
  | tDRAW tSET expression ',' string_expression                         { cmd(cDRAWSET2); }
  | tDRAW tSET string_expression ',' expression ',' expression ',' expression ','
        string_expression                                               { cmd(cWINSET2); }
  | tSLIDER coordinates ',' string_expression ',' string_expression ',' expression ','
        expression ',' string_expression                                { cmd(cSLIDER1); }
  | tSLIDER coordinates ',' string_expression ',' string_expression ',' expression ','
        expression ',' string_expression ',' string_expression          { cmd(cSLIDER2); }
  | tSLIDER tLABEL string_expression ',' string_expression ',' string_expression
                                                                        { cmd(cSLIDER3); }
  | tSLIDER tHASHMARKS string_expression ',' string_expression ',' expression
                                                                        { cmd(cSLIDER4); }
  | tSLIDER tCOLOUR string_expression ',' string_expression ',' expression ',' expression ','
        expression                                                      { cmd(cSLIDER5); }
  | tSLIDER tSET string_expression ',' expression                       { cmd(cSLIDER6); }
  | tOPTION tSET string_expression ',' string_expression ',' string_expression
                                                                        { cmd(cOPTION1); }
  | tOPTION tCOLOUR string_expression ',' string_expression ',' expression ',' expression ','
        expression                                                      { cmd(cOPTION2); }
  | tOPTION tRESIZE string_expression ',' coordinates                   { cmd(cOPTION3); }
  | tCOLORCONTROL expression ',' expression ',' string_expression ',' string_expression
                                                                        { cmd(cCOLORCONTROL1); }
  | tCOLORCONTROL tSET string_expression ',' expression ',' expression ',' expression
                                                                        { cmd(cCOLORCONTROL2); }
  | tTREEBOX coordinates ',' string_expression ',' expression ',' string_expression
                                                                        { cmd(cTREEBOX1); }
  | tTREEBOX tADD string_expression ',' string_expression               { cmd(cTREEBOX2); }
  | tTREEBOX tADD string_expression ',' string_expression ',' string_expression ',' expression
                                                                        { cmd(cTREEBOX3); }
  | tTREEBOX tCLEAR string_expression                                   { cmd(cTREEBOX4); }
  | tTREEBOX tREMOVE string_expression ',' string_expression            { cmd(cTREEBOX5); }
  | tTREEBOX tSORT string_expression                                    { cmd(cTREESORT); }
  | tTOOLTIP string_expression ',' string_expression                    { cmd(cTOOLTIP); }
  | tTOOLTIP tCOLOUR string_expression ',' expression ',' expression ',' expression
                                                                        { cmd(cTOOLTIPCOLOR); }
  | tCOLUMNBOX coordinates ',' string_expression ',' expression ',' string_expression
                                                                        { cmd(cFILEBOX); }
  | tCOLUMNBOX tADD string_expression ',' string_expression ',' string_expression
                                                                        { cmd(cFILEBOXADD1); }
  | tCOLUMNBOX tADD string_expression ',' string_expression ',' expression ',' string_expression
                                                                        { cmd(cCOLUMNBOXADD); }
  | tCOLUMNBOX tCOLUMN string_expression ',' string_expression ',' expression ',' expression ','
        string_expression                                               { cmd(cFILEBOXADD2); }
  | tCOLUMNBOX tCLEAR string_expression                                 { cmd(cFILEBOXCLEAR); }
  | tCOLUMNBOX tREMOVE string_expression ',' expression                 { cmd(cCOLUMNBOXREMOVE); }
  | tCOLUMNBOX tSELECT string_expression ',' expression                 { cmd(cCOLUMNBOXSELECT); }
  | tCOLUMNBOX tCOLOUR string_expression ',' string_expression ',' expression ',' expression ','
        expression                                                      { cmd(cCOLUMNBOXCOLOR); }
  | tCLIPBOARD tCOPY string_expression                                  { cmd(cCLIPBOARDCOPY); }
  ;

%%

/* When a block IF, FOR, WHILE, REPEAT or DO is open, reports the message
 * and the first such block (in this order) with the line it began on. */
static void report_missing(int level, const char *message)
{
    if (missing_loop <= 0 && missing_endif <= 0 && missing_next <= 0 &&
        missing_until <= 0 && missing_wend <= 0)
        return;
    qerror(level, message);
    if (missing_endif > 0)
        qerrorf(level, "if statement starting at line %d has seen no 'endif' yet", missing_endif_line);
    else if (missing_next > 0)
        qerrorf(level, "for-loop starting at line %d has seen no 'next' yet", missing_next_line);
    else if (missing_wend > 0)
        qerrorf(level, "while-loop starting at line %d has seen no 'wend' yet", missing_wend_line);
    else if (missing_until > 0)
        qerrorf(level, "repeat-loop starting at line %d has seen no 'until' yet", missing_until_line);
    else if (missing_loop > 0)
        qerrorf(level, "do-loop starting at line %d has seen no 'loop' yet", missing_loop_line);
}

/* The program ended where the innermost open block expects its end. */
static void missing_block_end(int count, int line, const char *what)
{
    qerrorf(ERROR, "%d %s(s) are missing (last at line %d)", count, what, line);
}

/* At SUB: skip the definition when running into it; refuse nesting. */
static bool begin_sub(int is_exported)
{
    exported = is_exported;
    missing_endsub++;
    missing_endsub_line = yylineno;
    pushlabel();
    report_missing(WARNING, "do not define a function in a loop or an if-statement");
    if (function_type != 0) {
        qerror(ERROR, "nested functions not allowed");
        return false;
    }
    return true;
}

/* After the name: the entry point, a new scope, the head of the
 * subroutine's chain of named commands, and numparams. */
static void begin_sub_body(void)
{
    if (exported)
        create_sublink(current_function);
    create_label(current_function, cUSER_FUNCTION);
    cmd(cPUSHSYMLIST);
    command *refs = add_command(cCLEARREFS, nullptr);
    firstref = refs;
    lastref = refs;
    create_numparam();
}

/* CLEARREFS of the subroutine's chain, POPSYMLIST: the way out of every
 * subroutine return. */
static void leave_scope(void)
{
    command *refs = add_command(cCLEARREFS, nullptr);
    refs->next_named = firstref;
    cmd(cPOPSYMLIST);
}

/* END SUB: return the default value when running into it, then the end
 * label and the label that skips the definition. */
static void end_sub(void)
{
    missing_endsub--;
    leave_scope();
    create_retval(0, function_type);
    function_type = 0;
    cmd(cRET_FROM_FUN);
    lastref = nullptr;
    create_endfunction();
    poplabel();
}

/* RETURN with nothing (kind 0), a number (1) or a string (2). */
static bool compile_return(int kind)
{
    if (get_switch_id() != 0)
        create_clean_switch_mark(kind != 0 ? 1 : 0, 1);
    if (function_type != 0) {
        leave_scope();
        create_retval(kind, function_type);
        cmd(cRET_FROM_FUN);
        return true;
    }
    if (kind == 0) {
        cmd(cRETURN);
        return true;
    }
    qerror(ERROR, "can not return value");
    return false;
}
