// The program's text editor (TEXTEDIT): a text view that colours BASIC
// keywords, the operator and bracket characters, and a first line that
// begins with "#", while the user types.
//
// Colouring works line by line and only on the lines an edit touched: each
// insertion, deletion and Enter posts a request to the editor itself, which
// is handled once the edit is done, so that it reads the text after the
// change with offsets taken before it. Which lines a request colours follows
// from those offsets (ParseAll); the lines outside keep the colours they had.
// Further edits may come before a request is handled (a program adds text
// twice in a row): the editor keeps the range of each insertion's and
// deletion's request and moves it with every later edit, so that a request
// colours the lines of its own edit and never those of a later one.
//
// Colours are styles of the text view (TextView.h): they are not edits and
// Undo never takes one back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "TextView.h"

// Message codes of the editor.
enum : uint32 {
    QELTEXT_ANALYSE = four_cc('Q', 'E', 'a', 'n'),      // to itself: colour after an edit
    QELTEXT_PARSE_LINE = four_cc('Q', 'E', 'p', 'l'),   // to itself: colour after Enter
    QELTEXT_STATUSBAR = four_cc('Q', 'E', 's', 't'),    // to the window: the caret moved
    QELTEXT_FILECHANGED = four_cc('Q', 'E', 'f', 'c'),  // to the window: the text changed
};

class QelText : public BTextView {
public:
    QelText(BRect frame, const char *name, BRect textRect, uint32 resizingMode, uint32 flags);
    ~QelText() override;

    const char *ClassName() const override { return "QelText"; }

    // Colours every line that the bytes from start to end touch. Offsets are
    // held to the text; an end before the start colours nothing.
    void ParseAll(int32 start, int32 end);

    void MessageReceived(BMessage *message) override;
    void AttachedToWindow() override;
    void KeyDown(const char *bytes, int32 numBytes) override;
    void FrameResized(float width, float height) override;
    void Select(int32 start, int32 finish) override;
    bool CanEndLine(int32 offset) override;

protected:
    void InsertText(const char *text, int32 length, int32 offset, const text_run_array *runs) override;
    void DeleteText(int32 start, int32 finish) override;

private:
    // The starts and ends of the lines that [start, end] touches.
    void FillSolEol(int32 start, int32 end, std::vector<int32> *starts, std::vector<int32> *ends) const;
    // Colours the bytes [a, b) of one line.
    void IParseLine(int32 a, int32 b);
    // Marks the words of the lists in [a, b): colour indices in `marks`,
    // which starts at a.
    void ICheckWordLists(int32 a, int32 b, std::vector<uint8> *marks) const;
    // The offset of the first byte c in [from, to), or -1.
    int32 FindFirstOnLine(char c, int32 from, int32 to) const;
    // Whether the list holds the word (ignoring case).
    static bool Contains(const std::vector<std::string> &list, const char *word, size_t length);

    void notifyWindow(uint32 what);

    // The ranges of the colouring requests not handled yet, by request
    // number, in the text as it is now.
    struct PendingRange {
        int32 start;
        int32 end;
    };
    // Posts the request with its range [start, end) of the text after the
    // edit (nothing is kept while the editor is in no window: the request
    // is dropped then).
    void postRange(BMessage message, int32 start, int32 end);
    // Moves the pending ranges over an insertion of `length` bytes at
    // `offset`, or a deletion of [start, finish).
    void shiftForInsertion(int32 offset, int32 length);
    void shiftForDeletion(int32 start, int32 finish);
    // The range of a request, taken out of the pending ones; false when it
    // is not pending.
    bool takeRange(const BMessage &message, PendingRange *range);
    std::map<int32, PendingRange> pendingRanges;
    // No pending range ends after this offset: an edit beyond it (text
    // added at the end) moves none of them.
    int32 pendingEnd = 0;
    int32 nextRequest = 0;

    int32 fontSize = 12;
    rgb_color backgroundColor = make_color(255, 255, 255, 255);
    rgb_color textColor = make_color(0, 0, 0, 255);
    rgb_color punctuationColor;
    rgb_color firstLineColor;
    rgb_color commandColor;
    rgb_color operatorColor;
    rgb_color guiColor;
    BFont font;
    std::vector<std::string> commandWords;
    std::vector<std::string> operatorWords;
    std::vector<std::string> guiWords;
    std::vector<char> punctuationChars;
};
