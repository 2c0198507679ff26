// Localisation of the texts a program hands to the GUI.
//
// Once the program has run LOCALIZE (qi_SetLocalize sets `localize`; nothing
// clears it), the captions, labels, items and alert texts of certain bridge
// functions pass through _L before they reach the application object, and the
// file panels' titles do too. In the R5 edition _L answers every text as it
// is; the Zeta edition (zeta/) replaces it with the locale kit's lookup, and
// replaces qi_Translate, which in the R5 edition copies its text unchanged.
//
// Texts that identify entries inside a widget (list items, tree items, column
// labels) go through the same lookup when they are added and when a later
// call names them, so the program keeps using its own untranslated texts.
#pragma once

#include <atomic>
#include <cstddef>

// The localisation flag of the whole application.
extern std::atomic<bool> localize;

// With `localize` set (Zeta edition): the text to show for `text` in the
// user's language, or `text` itself when there is no translation; the empty
// text always answers itself. Otherwise `text`, unchanged. The answer stays
// valid as long as `text` does. Any thread.
const char *_L(const char *text);

// Copies `length` bytes of `text` into the `size`-byte buffer `destination`
// and ends them with a zero. What does not fit is cut off at a character
// boundary (UTF-8): a character is never split.
void copy_cut_at_character(char *destination, size_t size, const char *text, size_t length);
