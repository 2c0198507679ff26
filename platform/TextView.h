// A text view: several lines of editable text, on a Qt plain-text editor.
//
// Offsets are byte offsets into the text (UTF-8), as Text() hands it out.
// The view keeps the text's bytes exactly as they were given: a line break
// is the byte '\n' wherever it came from, and bytes that Qt's document would
// change (a '\r', a NUL, bytes that are no valid UTF-8, and the few characters
// Qt takes for paragraph or frame marks) travel through the document as
// characters of a private range, one per byte, and come back unchanged. An
// offset inside a multi-byte character stands for the start of that
// character.
//
// Every change of the text goes through the two hooks InsertText and
// DeleteText, whoever makes it: typing, Backspace and Delete, Enter, cutting
// and pasting (keys, the middle button), undoing, and the program's calls
// (Insert, Delete, SetText). A subclass overrides them to watch or change
// each edit and calls this class's version to carry it out.
//
// Colours belong to the bytes of the text, one colour each, and are painted
// as formats of Qt's text layout: they are not part of Qt's document and
// never enter an undo history. Inserted text takes the colour in force where
// it goes in (that of the byte before it; at the start, of the byte after
// it; in an empty view, the typing colour) until it is coloured again. All
// text shows in one font, the one last given to SetFontAndColor.
//
// Undo keeps the view's own history of edits (Qt's is off): each typing run,
// Backspace or Delete run, cut, paste, clear or Insert is one step, and Undo
// takes back the latest step not yet taken back. SetText empties the history.
//
// The view shows no scroll bars of its own: a BScrollView around it gives it
// some. The text rectangle is where the text is laid out, in the view's
// coordinates; lines wrap at its right edge while word wrapping is on.
#pragma once

#include <string>
#include <vector>

#include "Font.h"
#include "View.h"

class BClipboard;
class QKeyEvent;
class QMimeData;
class QPlainTextEdit;
class QTextBlock;

// Message codes of the editing commands (the window's Edit menu in BeOS
// terms); a text view answers them in MessageReceived.
enum : uint32 {
    B_CUT = four_cc('C', 'C', 'U', 'T'),
    B_COPY = four_cc('C', 'O', 'P', 'Y'),
    B_PASTE = four_cc('P', 'S', 'T', 'E'),
    B_SELECT_ALL = four_cc('S', 'A', 'L', 'L'),
    B_UNDO = four_cc('U', 'N', 'D', 'O'),
};

// How a view stores its pixels; kept for the shape of the kit.
enum color_space : uint32 {
    B_NO_COLOR_SPACE = 0,
    B_RGB32 = 0x0008,
};

// Colours of stretches of text: each run's colour from its offset (relative
// to where the text goes) to the next run's.
struct text_run {
    int32 offset = 0;
    rgb_color color{0, 0, 0, 255};
};

struct text_run_array {
    std::vector<text_run> runs;
};

class BTextView : public BView {
public:
    BTextView(BRect frame, const char *name, BRect textRect, uint32 resizingMode, uint32 flags);
    ~BTextView() override;

    const char *ClassName() const override { return "BTextView"; }

    // The text. SetText replaces all of it (DeleteText, then InsertText) and
    // empties the undo history; Insert puts text in at the selection's start
    // (the selection is kept, moved on by the text when it lies after it).
    void SetText(const char *text, const text_run_array *runs = nullptr);
    void SetText(const char *text, int32 length, const text_run_array *runs = nullptr);
    void Insert(const char *text, const text_run_array *runs = nullptr);
    void Insert(const char *text, int32 length, const text_run_array *runs = nullptr);
    // Deletes the selection, or the bytes from start to finish.
    void Delete();
    void Delete(int32 start, int32 finish);
    // The whole text, valid until it next changes.
    const char *Text() const;
    int32 TextLength() const;
    // The byte at offset; 0 outside the text.
    char ByteAt(int32 offset) const;
    int32 CountLines() const;

    // The selection: start == finish is the caret. Offsets are held to the
    // text; a start after the finish selects from finish to start.
    virtual void Select(int32 start, int32 finish);
    void SelectAll();
    void GetSelection(int32 *start, int32 *finish) const;

    // Editing commands, as the user gives them. Cut, Copy and Paste go
    // through the clipboard's "text/plain" data.
    virtual void Cut(BClipboard *clipboard);
    virtual void Copy(BClipboard *clipboard);
    virtual void Paste(BClipboard *clipboard);
    // Deletes the selection.
    virtual void Clear();
    // Takes back the latest edit (the clipboard is not used).
    virtual void Undo(BClipboard *clipboard);
    bool CanUndo() const { return !history.empty(); }

    // Styles. The first form colours the selection (and sets the typing
    // colour); the second the bytes from start to finish, held to the text.
    void SetStylable(bool stylable) { isStylable = stylable; }
    bool IsStylable() const { return isStylable; }
    void SetFontAndColor(const BFont *font, uint32 mode = B_FONT_ALL, const rgb_color *color = nullptr);
    void SetFontAndColor(int32 start, int32 finish, const BFont *font, uint32 mode = B_FONT_ALL,
                         const rgb_color *color = nullptr);
    // The font and the colour of the byte at offset (the typing colour in an
    // empty view; offsets are held to the text).
    void GetFontAndColor(int32 offset, BFont *font, rgb_color *color) const;

    // Layout.
    void SetWordWrap(bool wrap);
    bool DoesWordWrap() const { return wordWrap; }
    void SetTextRect(BRect rect);
    BRect TextRect() const { return textRect; }
    void SetColorSpace(color_space space) { colorSpace = space; }
    color_space ColorSpace() const { return colorSpace; }

    // Hooks. KeyDown edits and moves the caret; MessageReceived answers the
    // editing commands; FrameResized keeps the text rectangle's right and
    // bottom edges as far from the view's as they were.
    void KeyDown(const char *bytes, int32 numBytes) override;
    void MessageReceived(BMessage *message) override;
    void AttachedToWindow() override;
    void FrameResized(float width, float height) override;
    // Whether a line may end after the byte at offset: after blanks and
    // newlines. The layout does not ask it byte by byte: it wraps at blanks
    // unless a subclass that lets lines end only at newlines says so with
    // setBreakAnywhere.
    virtual bool CanEndLine(int32 offset);

    std::string Describe() const override;

    // For the widget (TextView.cpp); not for GUI code.
    void userTyped(const std::string &bytes);
    void userPasted(const std::string &bytes);
    void navigate(const QKeyEvent *event);
    void flushColors();
    void documentChangedElsewhere(int position, int removed, int added);
    std::string selectedBytes() const;

protected:
    // The two hooks every change of the text runs through. InsertText puts
    // length bytes in at offset (held to the text), coloured by runs when
    // given; DeleteText takes out the bytes from start to finish.
    virtual void InsertText(const char *text, int32 length, int32 offset, const text_run_array *runs);
    virtual void DeleteText(int32 start, int32 finish);

    // Hands a copy of the message to MessageReceived later, after the event
    // or the call being handled now has finished; dropped while the view is
    // in no window, and when the view is gone by then.
    void PostToSelf(const BMessage &message);

    void layoutOwnWidgets() override;

    // For a subclass whose CanEndLine lets lines end at newlines only: a
    // wrapped line then breaks after the last character that fits.
    void setBreakAnywhere(bool anywhere);

private:
    enum class EditKind { Typing, Backspace, ForwardDelete, Other };
    struct UndoStep {
        int32 offset;
        std::string removed;
        std::string inserted;
        EditKind kind;
    };

    QPlainTextEdit *editor() const;
    // Replaces the bytes from start to finish with `bytes` through the
    // hooks, as one step of the history.
    void replace(int32 start, int32 finish, const std::string &bytes, EditKind kind);
    void record(int32 offset, const std::string &removed, const std::string &inserted, EditKind kind);
    void deleteBackward(bool forward);
    void setCaret(int32 start, int32 finish);

    // Offsets: bytes of the text and positions in Qt's document.
    int32 clampOffset(int32 offset) const;
    int position(int32 offset) const;
    int32 offsetOf(int position) const;
    int32 characterStart(int32 offset) const;
    int32 nextCharacter(int32 offset) const;
    int32 previousCharacter(int32 offset) const;
    void buildLineStarts() const;
    void rebuildText() const;

    void markDirty(int32 start, int32 finish);
    // Gives the block's colours to its layout; false when they were there.
    bool applyBlockColors(const QTextBlock &block);
    rgb_color colorInForce(int32 offset) const;
    void applyTextRect();
    void applyPalette();

    BRect textRect;
    float rightInset = 0;   // the view's width minus the text rectangle's right edge
    float bottomInset = 0;
    bool isStylable = false;
    bool wordWrap = true;
    color_space colorSpace = B_NO_COLOR_SPACE;
    BFont textFont;
    rgb_color typingColor{0, 0, 0, 255};

    // The text's bytes and their colours. `specialBytes` counts the bytes
    // that are not one document character each of the same code (bytes from
    // 128 up, '\r' and NUL): while it is 0 offsets and positions agree.
    mutable std::string text;
    mutable bool textStale = false;
    std::vector<rgb_color> colors;
    mutable size_t specialBytes = 0;
    mutable std::vector<int32> lineStarts;
    mutable bool lineStartsStale = true;

    // The stretch of bytes whose colours the layout has not been given yet.
    int32 dirtyFrom = -1;
    int32 dirtyTo = -1;
    bool flushQueued = false;
    int editing = 0;  // inside a change of our own, or applying colours

    std::vector<UndoStep> history;
};

// The layer's fixed-width font at a size.
BFont fixed_font(float size);
