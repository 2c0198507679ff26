/*
 * Keeps a text as raw bytes and shows it in a Qt plain text document, holding the two in step.
 * Callers use byte offsets; position and offsetOf turn them into document positions and back. User
 * edits pass from the widget into replace, which records an undo step and then calls DeleteText
 * and InsertText, the pair that changes document, bytes and colour list together. Colours are one
 * per byte: edits mark a dirty range, which flushColors later turns into layout formats. While
 * editing is above zero, change signals from the document count as the view's own and are ignored.
 */
#include "TextView.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "Clipboard.h"
#include "Colors.h"
#include "GuiThread.h"
#include "KeyMap.h"
#include "Message.h"
#include "Window.h"

namespace {

// The most steps the undo history keeps.
constexpr size_t kHistoryLimit = 200;

// Bytes that Qt's document would change travel through it as one character
// each of this private range: kByteBase + the byte.
constexpr char16_t kByteBase = 0xF700;

// The colour the palette gives text.
const rgb_color kPlainTextColor = make_color(0, 0, 0);

bool isByteCharacter(char16_t c) {
    return c >= kByteBase && c <= kByteBase + 0xFF;
}

// Bytes that are not one document character of the same code.
bool isSpecialByte(unsigned char b) {
    return b >= 0x80 || b == '\r' || b == 0;
}

// A count of zero is what lets the offset functions take their short path: each byte is then one
// document position, '\n' included, so byte offset and position are the same number.
size_t countSpecial(const char *bytes, size_t length) {
    size_t count = 0;
    for (size_t i = 0; i < length; i++) count += isSpecialByte((unsigned char)bytes[i]);
    return count;
}

// Code points that Qt's document takes for paragraph or frame marks, and
// those of the byte range itself: they go in as their bytes.
bool mustGoAsBytes(char32_t code) {
    // A character of the byte range left as itself would come back from encode as a single byte
    // instead of its three.
    return code == 0x2029 || code == 0xFDD0 || code == 0xFDD1 ||
           (code >= kByteBase && code <= kByteBase + 0xFF);
}

void appendByte(QString *out, unsigned char b) {
    out->append(QChar(char16_t(kByteBase + b)));
}

// The document characters of a text's bytes: valid UTF-8 as its characters,
// '\n' as a line break, everything else byte by byte.
QString decode(const char *bytes, size_t length) {
    // What goes in here must come out of encode byte for byte, since the view also keeps the
    // original bytes and maps offsets between the two.
    QString out;
    out.reserve(qsizetype(length));
    size_t i = 0;
    while (i < length) {
        unsigned char b = (unsigned char)bytes[i];
        if (b < 0x80) {
            if (b == '\r' || b == 0)
                appendByte(&out, b);
            else
                out.append(QChar(char16_t(b)));
            i++;
            continue;
        }
        // The lead byte gives the sequence length. 0xC0, 0xC1 and anything above 0xF4 cannot start
        // valid UTF-8, nor can a lone continuation byte; they get 0 and go in as bytes.
        size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        // A sequence cut off by the end of the text is invalid too, and this test keeps the loop
        // below from reading past the end.
        bool valid = n > 0 && i + n <= length;
        // The shift leaves the payload bits of the lead byte. For C3 A9, n is 2, the mask is 0x1F
        // and the code starts as 3; the next byte makes it (3 << 6) | 0x29 = 0xE9.
        char32_t code = valid ? char32_t(b & (0x7F >> n)) : 0;
        for (size_t k = 1; valid && k < n; k++) {
            unsigned char c = (unsigned char)bytes[i + k];
            if ((c & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (c & 0x3F);
        }
        if (valid) {
            // Overlong forms and surrogates are refused, because Qt would write them back as other
            // bytes than those that came in.
            if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
                (code >= 0xD800 && code <= 0xDFFF))
                valid = false;
        }
        if (!valid) {
            // Just one byte is consumed, so that decoding picks up again at the very next one: C3
            // 41 becomes the character 0xF7C3 followed by a plain 'A'.
            appendByte(&out, b);
            i++;
            continue;
        }
        if (mustGoAsBytes(code)) {
            // U+2029, the bytes E2 80 A9, becomes the three characters 0xF7E2, 0xF780 and 0xF7A9,
            // and so makes no new paragraph.
            for (size_t k = 0; k < n; k++) appendByte(&out, (unsigned char)bytes[i + k]);
        } else {
            out.append(QString::fromUcs4(&code, 1));
        }
        i += n;
    }
    return out;
}

// The bytes of the document character at `index` of `chars`; *units is set
// to the number of UTF-16 units it takes.
int bytesOfCharacter(const QChar *chars, int index, int count, int *units) {
    // The widths must agree with what encode writes, or offsets would drift from the bytes. A byte
    // character counts 1, a surrogate pair 4 bytes in two units, and a lone surrogate 3, the
    // length of the replacement character that encode puts in its place.
    char16_t c = chars[index].unicode();
    *units = 1;
    if (isByteCharacter(c) || c < 0x80) return 1;
    if (c < 0x800) return 2;
    if (QChar::isHighSurrogate(c) && index + 1 < count && QChar::isLowSurrogate(chars[index + 1].unicode())) {
        *units = 2;
        return 4;
    }
    return 3;
}

// Appends the bytes of a line of the document.
void encode(const QString &line, std::string *out) {
    // Line breaks are not part of a block's text; rebuildText adds them between the blocks.
    const QChar *chars = line.constData();
    int count = int(line.size());
    for (int i = 0; i < count;) {
        char16_t c = chars[i].unicode();
        if (isByteCharacter(c)) {
            out->push_back(char(c - kByteBase));
            i++;
            continue;
        }
        int units;
        bytesOfCharacter(chars, i, count, &units);
        QByteArray bytes = (units == 2 || !QChar::isSurrogate(c)) ? QString(chars + i, units).toUtf8()
                                                                  : QByteArray("\xEF\xBF\xBD");
        out->append(bytes.constData(), size_t(bytes.size()));
        i += units;
    }
}

// Gives an empty string when the source is null or carries no text.
std::string bytesOfMime(const QMimeData *source) {
    if (!source || !source->hasText()) return {};
    QByteArray bytes = source->text().toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The Qt key of a key byte, for moving the caret without a Qt event.
int qtKeyOf(unsigned char byte) {
    switch (byte) {
    case B_LEFT_ARROW: return Qt::Key_Left;
    case B_RIGHT_ARROW: return Qt::Key_Right;
    case B_UP_ARROW: return Qt::Key_Up;
    case B_DOWN_ARROW: return Qt::Key_Down;
    case B_HOME: return Qt::Key_Home;
    case B_END: return Qt::Key_End;
    case B_PAGE_UP: return Qt::Key_PageUp;
    case B_PAGE_DOWN: return Qt::Key_PageDown;
    default: return 0;
    }
}

bool isNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The editing command of a Ctrl shortcut, or 0.
uint32 commandOf(const QKeyEvent *event) {
    // The order does not matter, but the result does: keyPressEvent sends the command to
    // MessageReceived, the same entry that a message with that code uses.
    if (event->matches(QKeySequence::Cut)) return B_CUT;
    if (event->matches(QKeySequence::Copy)) return B_COPY;
    if (event->matches(QKeySequence::Paste)) return B_PASTE;
    if (event->matches(QKeySequence::SelectAll)) return B_SELECT_ALL;
    if (event->matches(QKeySequence::Undo)) return B_UNDO;
    return 0;
}

// The view's widget. Every edit the user makes reaches the view: keys as
// KeyDown, typed text from an input method and pasted text (the middle
// button) through the view's editing; Qt edits nothing by itself. Moving
// the caret and selecting with the mouse and the arrow keys are Qt's own.
class TextWidget : public QPlainTextEdit {
public:
    BTextView *owner = nullptr;
    const QKeyEvent *currentKey = nullptr;

    void setMargins(int left, int top, int right, int bottom) {
        setViewportMargins(left, top, right, bottom);
    }
    // Lets BTextView::navigate reach Qt's own key handling. Going through keyPressEvent instead
    // would call KeyDown again, without end.
    void defaultKey(QKeyEvent *event) { QPlainTextEdit::keyPressEvent(event); }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        KeyStroke stroke;
        // An ignored event travels on to the parent widget, so keys without a stroke and the quit
        // shortcut can be handled there.
        if (!owner || is_quit_shortcut(event) || !key_stroke_from_qt(event, &stroke)) {
            event->ignore();
            return;
        }
        // Commands are tested before the general Ctrl check below, which would otherwise pass
        // Ctrl+C and the like on to the window.
        if (uint32 command = commandOf(event)) {
            BMessage message(command);
            owner->MessageReceived(&message);
            event->accept();
            return;
        }
        // Other shortcuts belong to the window (menus).
        if ((event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
            !isNavigationKey(event->key())) {
            event->ignore();
            return;
        }
        BMessage message(B_KEY_DOWN);
        message.AddString("bytes", stroke.bytes);
        message.AddInt32("key", stroke.key);
        message.AddInt32("modifiers", int32(stroke.modifiers));
        BWindow *window = owner->Window();
        // The window gets a pointer to a message on this stack frame, so it must be taken back
        // once KeyDown returns. The same holds for currentKey, which KeyDown uses to replay the
        // real event with its modifiers.
        if (window) window->setCurrentMessage(&message);
        currentKey = event;
        owner->KeyDown(stroke.bytes.c_str(), int32(stroke.bytes.size()));
        currentKey = nullptr;
        if (window) window->setCurrentMessage(nullptr);
        event->accept();
    }

    void inputMethodEvent(QInputMethodEvent *event) override {
        if (owner && !event->commitString().isEmpty()) {
            // Committed text is typed through the view, so it gets its undo step and colours. The
            // event handed to Qt below carries no commit string; with it, the text would go in
            // twice.
            QByteArray bytes = event->commitString().toUtf8();
            owner->userTyped(std::string(bytes.constData(), size_t(bytes.size())));
        }
        // What is being composed shows in the layout only.
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&composing);
    }

    void insertFromMimeData(const QMimeData *source) override {
        if (owner) owner->userPasted(bytesOfMime(source));
    }

    QMimeData *createMimeDataFromSelection() const override {
        auto *data = new QMimeData;
        // The text comes from the view's bytes and not from the document, whose private characters
        // would otherwise reach the clipboard or another program.
        if (owner) {
            std::string bytes = owner->selectedBytes();
            data->setText(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
        }
        return data;
    }

    void mousePressEvent(QMouseEvent *event) override {
        // A press inside the selection would start dragging the text, which
        // Qt would move by itself: the press places the caret instead.
        if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier)) {
            QTextCursor cursor = textCursor();
            int at = cursorForPosition(event->position().toPoint()).position();
            if (cursor.hasSelection() && at >= cursor.selectionStart() && at < cursor.selectionEnd()) {
                cursor.clearSelection();
                setTextCursor(cursor);
            }
        }
        QPlainTextEdit::mousePressEvent(event);
    }

    void paintEvent(QPaintEvent *event) override {
        // Brings pending colours into the layout first, so that a repaint arriving before the
        // queued flush does not show the old ones.
        if (owner) owner->flushColors();
        QPlainTextEdit::paintEvent(event);
    }
};

TextWidget *textWidget(const BTextView *view) {
    // The cast holds because the constructor gives BView a TextWidget in every case.
    return static_cast<TextWidget *>(view->Widget());
}

}  // namespace

BFont fixed_font(float size) {
    BFont font(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    font.SetSize(size);
    return font;
}

// B_FRAME_EVENTS is added whatever the caller's flags, since FrameResized is what keeps the text
// rectangle at its distance from the edges.
BTextView::BTextView(BRect frame, const char *name, BRect textRect, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags | B_FRAME_EVENTS, new TextWidget), textRect(textRect) {
    TextWidget *widget = textWidget(this);
    widget->owner = this;
    widget->setFrameShape(QFrame::NoFrame);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    widget->setAcceptDrops(false);
    widget->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QTextDocument *document = widget->document();
    // Undo is the view's own, in history. Qt's undo would change the document behind the bytes and
    // the colours.
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(0);
    textFont = BFont(widget->font());
    // Catches document changes that did not come through InsertText or DeleteText. The owner test
    // covers signals that arrive after the view's destructor has begun.
    QObject::connect(document, &QTextDocument::contentsChange, widget,
                     [widget](int position, int removed, int added) {
                         if (widget->owner) widget->owner->documentChangedElsewhere(position, removed, added);
                     });
    BRect bounds = Bounds();
    // Distances from the right and bottom edges, kept across resizes. With a right bound of 199
    // and a text right of 195 the inset is 4; at width 299 FrameResized then sets the text right
    // to 295.
    rightInset = bounds.right - textRect.right;
    bottomInset = bounds.bottom - textRect.bottom;
    applyTextRect();
    applyPalette();
}

BTextView::~BTextView() {
    // The widget's handlers and the change signal test this pointer, so events that come later do
    // not reach a half-destroyed view.
    textWidget(this)->owner = nullptr;
}

QPlainTextEdit *BTextView::editor() const {
    return textWidget(this);
}

// ---- Offsets ----

int32 BTextView::clampOffset(int32 offset) const {
    return std::clamp(offset, int32(0), TextLength());
}

void BTextView::rebuildText() const {
    // Runs only after a change made elsewhere; InsertText and DeleteText patch the bytes
    // themselves and leave the flag alone. Colours are not touched here: documentChangedElsewhere
    // fits them to the new length.
    if (!textStale) return;
    textStale = false;
    text.clear();
    QTextDocument *document = editor()->document();
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        if (block != document->firstBlock()) text.push_back('\n');
        encode(block.text(), &text);
    }
    specialBytes = countSpecial(text.data(), text.size());
    lineStartsStale = true;
}

void BTextView::buildLineStarts() const {
    if (!lineStartsStale) return;
    lineStartsStale = false;
    // Entry n is the byte offset of line n, and line n is block n of the document. "ab\ncd" gives
    // 0 and 3; an empty text still has the one entry 0. The text must be current before this is
    // called.
    lineStarts.assign(1, 0);
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\n') lineStarts.push_back(int32(i + 1));
    }
}

int BTextView::position(int32 offset) const {
    rebuildText();
    offset = clampOffset(offset);
    if (specialBytes == 0) return offset;
    buildLineStarts();
    // The first line start beyond the offset; the line before it holds the offset. As the first
    // entry is 0 and the offset is not negative, the line number cannot fall below 0.
    auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
    int line = int(after - lineStarts.begin()) - 1;
    QTextBlock block = editor()->document()->findBlockByNumber(line);
    QString chars = block.text();
    int32 byte = lineStarts[size_t(line)];
    int i = 0;
    int units;
    while (i < chars.size()) {
        int width = bytesOfCharacter(chars.constData(), i, int(chars.size()), &units);
        // Stops at the character that would reach past the offset, which is what rounds down to a
        // character start.
        if (byte + width > offset) break;
        byte += width;
        i += units;
    }
    return block.position() + i;
}

// The reverse of position: the bytes of the characters before `where` in its block, added to the
// line's start. A position beyond the document gives the text length, and one on the line break
// gives the offset of the '\n'.
int32 BTextView::offsetOf(int where) const {
    rebuildText();
    if (specialBytes == 0) return clampOffset(where);
    buildLineStarts();
    QTextBlock block = editor()->document()->findBlock(std::max(where, 0));
    if (!block.isValid()) return TextLength();
    QString chars = block.text();
    int32 byte = lineStarts[size_t(block.blockNumber())];
    int stop = std::min(where - block.position(), int(chars.size()));
    int units;
    for (int i = 0; i < stop; i += units)
        byte += bytesOfCharacter(chars.constData(), i, int(chars.size()), &units);
    return byte;
}

int32 BTextView::characterStart(int32 offset) const {
    offset = clampOffset(offset);
    // clampOffset has brought the text up to date by now, so specialBytes can be trusted. The
    // round trip below moves an offset inside a character to its start: for the bytes 61 C3 A9,
    // offset 2 becomes 1.
    if (specialBytes == 0) return offset;
    return offsetOf(position(offset));
}

int32 BTextView::nextCharacter(int32 offset) const {
    offset = clampOffset(offset);
    if (specialBytes == 0) return std::min(offset + 1, TextLength());
    QTextCursor cursor(editor()->document());
    cursor.setPosition(position(offset));
    // Qt steps by what the user sees as one character, which can be several code points, such as a
    // letter with a combining accent. Delete then removes them together.
    cursor.movePosition(QTextCursor::NextCharacter);
    return offsetOf(cursor.position());
}

int32 BTextView::previousCharacter(int32 offset) const {
    offset = clampOffset(offset);
    if (specialBytes == 0) return std::max(offset - 1, 0);
    QTextCursor cursor(editor()->document());
    cursor.setPosition(position(offset));
    cursor.movePosition(QTextCursor::PreviousCharacter);
    return offsetOf(cursor.position());
}

// ---- Text ----

const char *BTextView::Text() const {
    rebuildText();
    return text.c_str();
}

int32 BTextView::TextLength() const {
    rebuildText();
    return int32(std::min(text.size(), size_t(INT32_MAX)));
}

char BTextView::ByteAt(int32 offset) const {
    rebuildText();
    // Zero stands for "outside the text", but a zero byte within the text reads the same.
    if (offset < 0 || size_t(offset) >= text.size()) return 0;
    return text[size_t(offset)];
}

int32 BTextView::CountLines() const {
    // Counts lines ended by '\n', not the rows that wrapping makes. An empty text has one line.
    return int32(editor()->document()->blockCount());
}

std::string BTextView::selectedBytes() const {
    int32 start, finish;
    GetSelection(&start, &finish);
    return std::string(Text() + start, size_t(finish - start));
}

void BTextView::SetText(const char *newText, const text_run_array *runs) {
    SetText(newText, newText ? int32(strlen(newText)) : 0, runs);
}

void BTextView::SetText(const char *newText, int32 length, const text_run_array *runs) {
    // Text set by the program cannot be undone: the history goes first, and the calls below work
    // beneath the level that records.
    history.clear();
    if (TextLength() > 0) DeleteText(0, TextLength());
    if (newText && length > 0) InsertText(newText, length, 0, runs);
    setCaret(0, 0);
}

void BTextView::Insert(const char *newText, const text_run_array *runs) {
    Insert(newText, newText ? int32(strlen(newText)) : 0, runs);
}

void BTextView::Insert(const char *newText, int32 length, const text_run_array *runs) {
    if (!newText || length <= 0) return;
    int32 start, finish;
    // The new text goes in before the selection, which is not replaced; userTyped and userPasted
    // are the ones that replace it.
    GetSelection(&start, &finish);
    record(start, std::string(), std::string(newText, size_t(length)), EditKind::Other);
    InsertText(newText, length, start, runs);
}

void BTextView::Delete() {
    Clear();
}

void BTextView::Delete(int32 start, int32 finish) {
    start = clampOffset(start);
    finish = clampOffset(finish);
    // Goes through replace and can be undone, unlike DeleteText, which leaves no step.
    if (finish > start) replace(start, finish, std::string(), EditKind::Other);
}

// Puts bytes into document, text and colours without recording them; callers that want undo call
// record first. An offset inside a character moves to its start, so that no character is split.
void BTextView::InsertText(const char *newText, int32 length, int32 offset, const text_run_array *runs) {
    if (!newText || length <= 0) return;
    rebuildText();
    int32 at = characterStart(offset);
    // Taken before the insertion, while `at` still refers to the old neighbours.
    rgb_color color = colorInForce(at);
    QString characters = decode(newText, size_t(length));
    {
        // Inserting emits contentsChange at once. Without the raised counter
        // documentChangedElsewhere would rebuild everything and drop the undo history.
        editing++;
        QTextCursor cursor(editor()->document());
        cursor.setPosition(position(at));
        cursor.insertText(characters);
        editing--;
    }
    // From here to the colour insertion the members are brought back in step with the document.
    // The colour list must stay as long as the text, since other methods index it by byte offset.
    text.insert(size_t(at), newText, size_t(length));
    specialBytes += countSpecial(newText, size_t(length));
    lineStartsStale = true;
    colors.insert(colors.begin() + at, size_t(length), color);
    if (runs) {
        for (size_t i = 0; i < runs->runs.size(); i++) {
            // A run reaches to the start of the next, the last one to the end. Runs at 0 and 4 in
            // a text of 10 bytes colour bytes 0 to 3 and 4 to 9. Bytes before the first run keep
            // the inherited colour, and a run whose successor starts earlier comes out empty.
            int32 from = std::clamp(runs->runs[i].offset, int32(0), length);
            int32 to = i + 1 < runs->runs.size() ? std::clamp(runs->runs[i + 1].offset, from, length) : length;
            std::fill(colors.begin() + at + from, colors.begin() + at + to, runs->runs[i].color);
        }
    }
    markDirty(at, at + length);
}

void BTextView::DeleteText(int32 start, int32 finish) {
    rebuildText();
    // Both ends move down to a character start, so a range that ends inside a character leaves
    // that character whole.
    start = characterStart(start);
    finish = characterStart(finish);
    if (finish <= start) return;
    {
        editing++;
        QTextCursor cursor(editor()->document());
        // Both positions are worked out before the removal, while bytes and document still agree.
        cursor.setPosition(position(start));
        cursor.setPosition(position(finish), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        editing--;
    }
    // Counted before the erase, as the bytes are gone afterwards.
    specialBytes -= countSpecial(text.data() + start, size_t(finish - start));
    text.erase(size_t(start), size_t(finish - start));
    lineStartsStale = true;
    colors.erase(colors.begin() + start, colors.begin() + finish);
    // An empty range is enough: flushColors works on whole blocks and redoes the one that holds
    // `start`, which may just have been joined from two lines.
    markDirty(start, start);
}

void BTextView::documentChangedElsewhere(int where, int removed, int added) {
    if (editing) return;
    // The cached bytes still hold the state before the change, which the colour list matches.
    std::string before = text;
    textStale = true;
    rebuildText();
    if (removed == added && before == text) return;  // only the layout changed
    // Keep the colours of what lies before and after the change.
    int32 prefix = std::min(offsetOf(where), int32(before.size()));
    // Bytes after the change, limited so that they do not overlap the prefix in the old text. If
    // "abcdef" becomes "abXYZef", the prefix is 2 and the suffix 7 - 5 = 2; the three new bytes
    // take the colour of the b.
    int32 suffix = std::min(TextLength() - std::min(offsetOf(where + added), TextLength()),
                            int32(before.size()) - prefix);
    std::vector<rgb_color> kept(size_t(TextLength()), prefix > 0 ? colors[size_t(prefix - 1)] : typingColor);
    std::copy(colors.begin(), colors.begin() + prefix, kept.begin());
    std::copy(colors.end() - suffix, colors.end(), kept.end() - suffix);
    colors.swap(kept);
    // The recorded offsets belong to the text as it was and would now hit the wrong bytes.
    history.clear();
    markDirty(prefix, TextLength() - suffix);
}

// ---- Selection and editing ----

void BTextView::GetSelection(int32 *start, int32 *finish) const {
    // Start is never greater than finish, whichever way the user selected; without a selection
    // both are the caret. Either pointer may be null.
    QTextCursor cursor = editor()->textCursor();
    if (start) *start = offsetOf(cursor.selectionStart());
    if (finish) *finish = offsetOf(cursor.selectionEnd());
}

void BTextView::setCaret(int32 start, int32 finish) {
    // The anchor goes to `start` and the caret to `finish`; equal offsets leave no selection.
    QTextCursor cursor = editor()->textCursor();
    cursor.setPosition(position(start));
    cursor.setPosition(position(finish), QTextCursor::KeepAnchor);
    editor()->setTextCursor(cursor);
}

void BTextView::Select(int32 start, int32 finish) {
    start = clampOffset(start);
    finish = clampOffset(finish);
    if (start > finish) std::swap(start, finish);
    setCaret(start, finish);
}

void BTextView::SelectAll() {
    Select(0, TextLength());
}

void BTextView::record(int32 offset, const std::string &removed, const std::string &inserted,
                       EditKind kind) {
    // Joins an edit to the last step when it continues it, so that one undo takes back a whole
    // run. Typing "a" at 5 and "b" at 6 gives one step "ab", as 5 + 1 = 6. Moving the caret breaks
    // the run because the offsets no longer meet. Steps of kind Other are not joined.
    if (!history.empty()) {
        UndoStep &last = history.back();
        if (kind == last.kind && kind == EditKind::Typing && removed.empty() &&
            size_t(offset) == size_t(last.offset) + last.inserted.size()) {
            last.inserted += inserted;
            return;
        }
        // Backspace runs towards the front: removing "b" at 6 and then "a" at 5 leaves one step at
        // 5 that holds "ab".
        if (kind == last.kind && kind == EditKind::Backspace && inserted.empty() &&
            size_t(offset) + removed.size() == size_t(last.offset)) {
            last.removed.insert(0, removed);
            last.offset = offset;
            return;
        }
        // Forward deletion stays at one offset while the text moves up to it, so later bytes are
        // added behind.
        if (kind == last.kind && kind == EditKind::ForwardDelete && inserted.empty() &&
            offset == last.offset) {
            last.removed += removed;
            return;
        }
    }
    history.push_back(UndoStep{offset, removed, inserted, kind});
    // The oldest step is dropped, so the remaining ones still apply in reverse order.
    if (history.size() > kHistoryLimit) history.erase(history.begin());
}

void BTextView::replace(int32 start, int32 finish, const std::string &bytes, EditKind kind) {
    rebuildText();
    start = characterStart(start);
    finish = characterStart(finish);
    if (finish < start) std::swap(start, finish);
    // Nothing to remove and nothing to add: returning here keeps an empty step out of the history.
    if (finish == start && bytes.empty()) return;
    // Recorded before the deletion, which erases the bytes that the step has to keep.
    record(start, text.substr(size_t(start), size_t(finish - start)), bytes, kind);
    if (finish > start) DeleteText(start, finish);
    if (!bytes.empty()) InsertText(bytes.data(), int32(bytes.size()), start, nullptr);
    editor()->ensureCursorVisible();
}

void BTextView::userTyped(const std::string &bytes) {
    int32 start, finish;
    GetSelection(&start, &finish);
    replace(start, finish, bytes, EditKind::Typing);
}

void BTextView::userPasted(const std::string &bytes) {
    int32 start, finish;
    GetSelection(&start, &finish);
    replace(start, finish, bytes, EditKind::Other);
}

void BTextView::deleteBackward(bool forward) {
    int32 start, finish;
    GetSelection(&start, &finish);
    // A selection is deleted whole, in either direction, as a step of its own. Otherwise one
    // character goes: the one after the caret if `forward` is set, else the one before it. At the
    // ends of the text nothing happens.
    if (finish > start) {
        replace(start, finish, std::string(), EditKind::Other);
    } else if (!forward && start > 0) {
        replace(previousCharacter(start), start, std::string(), EditKind::Backspace);
    } else if (forward && start < TextLength()) {
        replace(start, nextCharacter(start), std::string(), EditKind::ForwardDelete);
    }
}

void BTextView::Cut(BClipboard *clipboard) {
    Copy(clipboard);
    Clear();
}

void BTextView::Copy(BClipboard *clipboard) {
    std::string bytes = selectedBytes();
    // With nothing selected the clipboard keeps what it had.
    if (bytes.empty() || !clipboard || !clipboard->Lock()) return;
    clipboard->Clear();
    clipboard->Data()->AddString("text/plain", bytes);
    clipboard->Commit();
    clipboard->Unlock();
}

void BTextView::Paste(BClipboard *clipboard) {
    if (!clipboard || !clipboard->Lock()) return;
    std::string bytes;
    bool found = clipboard->Data()->FindString("text/plain", &bytes) == B_OK;
    // The bytes are a copy by now, so the clipboard is not held locked during the edit.
    clipboard->Unlock();
    if (found) userPasted(bytes);
}

void BTextView::Clear() {
    int32 start, finish;
    GetSelection(&start, &finish);
    if (finish > start) replace(start, finish, std::string(), EditKind::Other);
}

void BTextView::Undo(BClipboard *) {
    if (history.empty()) return;
    // Copied and taken off first. DeleteText and InsertText record nothing, so undoing adds no
    // step and there is no redo.
    UndoStep step = history.back();
    history.pop_back();
    // The inserted bytes go before the removed ones return, both at the same offset. If X was
    // typed over "abc" at 4, bytes 4 to 5 are deleted, "abc" goes back in and 4 to 7 is selected.
    // The restored text takes the colour in force there, not the one it had.
    if (!step.inserted.empty())
        DeleteText(step.offset, step.offset + int32(step.inserted.size()));
    if (!step.removed.empty())
        InsertText(step.removed.data(), int32(step.removed.size()), step.offset, nullptr);
    setCaret(step.offset, step.offset + int32(step.removed.size()));
    editor()->ensureCursorVisible();
}

void BTextView::navigate(const QKeyEvent *event) {
    if (!event) return;
    textWidget(this)->defaultKey(const_cast<QKeyEvent *>(event));
}

void BTextView::KeyDown(const char *bytes, int32 numBytes) {
    if (!bytes || numBytes <= 0) return;
    // The first byte decides. Special keys are a single byte; anything that passes the tests is
    // typed with all its bytes, so a multi-byte character arrives whole.
    unsigned char first = (unsigned char)bytes[0];
    switch (first) {
    case B_BACKSPACE:
        deleteBackward(false);
        return;
    case B_DELETE:
        deleteBackward(true);
        return;
    case B_ESCAPE:
    case B_FUNCTION_KEY:
    case B_INSERT:
        return;
    default:
        break;
    }
    if (int key = qtKeyOf(first)) {
        const QKeyEvent *current = textWidget(this)->currentKey;
        // The real event keeps its modifiers, so Shift with an arrow selects. When there is none,
        // or it is for another key, a plain press is made up.
        if (current && current->key() == key) {
            navigate(current);
        } else {
            QKeyEvent made(QEvent::KeyPress, key, Qt::NoModifier);
            navigate(&made);
        }
        return;
    }
    // Comes after the navigation keys, so that none of them is dropped as a control character.
    // Enter and Tab are typed as text.
    if (first < 0x20 && first != B_ENTER && first != B_TAB) return;
    userTyped(std::string(bytes, size_t(numBytes)));
}

void BTextView::MessageReceived(BMessage *message) {
    switch (message->what) {
    case B_CUT: Cut(be_clipboard); break;
    case B_COPY: Copy(be_clipboard); break;
    case B_PASTE: Paste(be_clipboard); break;
    case B_SELECT_ALL: SelectAll(); break;
    case B_UNDO: Undo(be_clipboard); break;
    default: BView::MessageReceived(message);
    }
}

void BTextView::PostToSelf(const BMessage &message) {
    if (!Window()) return;
    QPointer<QWidget> alive(Widget());
    // The message is captured by value because the caller's may be gone when this runs. If the
    // widget has been destroyed by then, the message is dropped.
    GuiThread::post([alive, this, message] {
        if (!alive) return;
        BMessage copy = message;
        MessageReceived(&copy);
    });
}

bool BTextView::CanEndLine(int32 offset) {
    // Outside the text ByteAt gives 0, so the answer there is false.
    char byte = ByteAt(offset);
    return byte == '\n' || byte == ' ' || byte == '\t';
}

// ---- Colours ----

rgb_color BTextView::colorInForce(int32 offset) const {
    // New text continues the colour of the byte before it; at the very start it takes that of the
    // first byte. typingColor counts only while there is no text.
    if (colors.empty()) return typingColor;
    if (offset > 0) return colors[size_t(std::min(offset, int32(colors.size()))) - 1];
    return colors[0];
}

void BTextView::SetFontAndColor(const BFont *font, uint32 mode, const rgb_color *color) {
    int32 start, finish;
    GetSelection(&start, &finish);
    // Without a selection the range passed on is empty, so in a stylable view the colour is just
    // remembered.
    if (color && start == finish) typingColor = *color;
    SetFontAndColor(start, finish, font, mode, color);
}

void BTextView::SetFontAndColor(int32 start, int32 finish, const BFont *font, uint32,
                                const rgb_color *color) {
    // The font applies to the whole view, whatever the range. Setting the same one again is
    // avoided, as it would lay out the document anew.
    if (font && font->Font() != textFont.Font()) {
        textFont = *font;
        editor()->setFont(font->Font());
    }
    if (!color) return;
    int32 length = TextLength();
    // A view that is not stylable has one colour, so the range given is widened to the whole text.
    if (!isStylable) {
        start = 0;
        finish = length;
    }
    start = std::clamp(start, int32(0), length);
    finish = std::clamp(finish, int32(0), length);
    if (finish <= start) return;
    std::fill(colors.begin() + start, colors.begin() + finish, *color);
    markDirty(start, finish);
}

void BTextView::GetFontAndColor(int32 offset, BFont *font, rgb_color *color) const {
    if (font) *font = textFont;
    if (!color) return;
    if (colors.empty()) {
        *color = typingColor;
        return;
    }
    *color = colors[size_t(std::clamp(offset, int32(0), int32(colors.size()) - 1))];
}

void BTextView::markDirty(int32 start, int32 finish) {
    // One range covers all pending changes, with -1 for none: marking 10 to 12 and then 40 to 41
    // leaves 10 to 41. At most one flush is asked for at a time, however many edits come before
    // it.
    if (dirtyFrom < 0) {
        dirtyFrom = start;
        dirtyTo = finish;
    } else {
        dirtyFrom = std::min(dirtyFrom, start);
        dirtyTo = std::max(dirtyTo, finish);
    }
    if (flushQueued) return;
    flushQueued = true;
    // As a unit of the GUI thread, so that it runs before any bridge call
    // made after the edit that coloured.
    QPointer<QWidget> alive(Widget());
    GuiThread::post([alive, this] {
        if (alive) flushColors();
    });
}

void BTextView::flushColors() {
    // Called by the queued flush and by painting, whichever is first; the other finds no dirty
    // range and returns. The offsets are clamped because later edits may have made the text
    // shorter.
    flushQueued = false;
    if (dirtyFrom < 0) return;
    int32 from = clampOffset(dirtyFrom);
    int32 to = clampOffset(dirtyTo);
    dirtyFrom = dirtyTo = -1;
    QTextDocument *document = editor()->document();
    QTextBlock first = document->findBlock(position(from));
    QTextBlock last = document->findBlock(position(to));
    if (!first.isValid()) first = document->lastBlock();
    if (!last.isValid()) last = document->lastBlock();
    // Only the blocks whose formats changed are laid out again.
    int changedFrom = -1, changedTo = -1;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (applyBlockColors(block)) {
            if (changedFrom < 0) changedFrom = block.position();
            changedTo = block.position() + block.length();
        }
        if (block == last) break;
    }
    if (changedFrom < 0) return;
    // markContentsDirty emits contentsChange although no text changed; the counter keeps that from
    // being taken for a foreign edit.
    editing++;
    document->markContentsDirty(changedFrom, changedTo - changedFrom);
    editing--;
}

bool BTextView::applyBlockColors(const QTextBlock &block) {
    QList<QTextLayout::FormatRange> ranges;
    // Text in the palette's own colour needs no format.
    auto add = [&ranges](int start, int length, rgb_color color) {
        if (color == kPlainTextColor) return;
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = length;
        range.format.setForeground(to_qcolor(color));
        ranges.append(range);
    };
    // A block's length includes its separator, which has no colour to show.
    int count = block.length() - 1;
    size_t byte = size_t(offsetOf(block.position()));
    if (specialBytes == 0) {
        int start = 0;
        for (int i = 1; i <= count; i++) {
            // A run closes where the colour changes or the line ends. With "ab" red and "cd"
            // black, the range 0 to 2 is added and the black run is left out.
            if (i == count || colors[byte + size_t(i)] != colors[byte + size_t(start)]) {
                add(start, i - start, colors[byte + size_t(start)]);
                start = i;
            }
        }
    } else {
        // Formats count UTF-16 units while colours count bytes, so `i` and `byte` advance
        // separately. A character takes the colour of its first byte.
        QString chars = block.text();
        int start = 0;
        rgb_color color = count > 0 ? colors[byte] : typingColor;
        int units;
        for (int i = 0; i < count; i += units) {
            rgb_color here = colors[std::min(byte, colors.size() - 1)];
            if (here != color) {
                add(start, i - start, color);
                start = i;
                color = here;
            }
            byte += size_t(bytesOfCharacter(chars.constData(), i, count, &units));
        }
        if (count > start) add(start, count - start, color);
    }
    // Unchanged formats are reported as such, which spares the block a new layout in flushColors.
    if (block.layout()->formats() == ranges) return false;
    block.layout()->setFormats(ranges);
    return true;
}

// ---- Layout ----

void BTextView::SetWordWrap(bool wrap) {
    wordWrap = wrap;
    editor()->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void BTextView::setBreakAnywhere(bool anywhere) {
    // Either every character may end a row, or rows break between words and inside a word only
    // when it is too long for a row.
    editor()->setWordWrapMode(anywhere ? QTextOption::WrapAnywhere
                                       : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void BTextView::SetTextRect(BRect rect) {
    textRect = rect;
    BRect bounds = Bounds();
    // Taken anew from the current bounds, so that the next resize keeps the new rectangle's
    // distances and not the old ones.
    rightInset = bounds.right - rect.right;
    bottomInset = bounds.bottom - rect.bottom;
    applyTextRect();
}

void BTextView::applyTextRect() {
    BRect bounds = Bounds();
    // The rectangle becomes margins around the viewport, in whole pixels: 4.7 gives 4. A negative,
    // NaN or very large distance gives no margin, which also keeps the conversion to int in range.
    auto inset = [](float value) { return value > 0 && value < 32768 ? int(value) : 0; };
    textWidget(this)->setMargins(inset(textRect.left), inset(textRect.top),
                                 inset(bounds.right - textRect.right),
                                 inset(bounds.bottom - textRect.bottom));
}

void BTextView::applyPalette() {
    QPalette palette = editor()->palette();
    palette.setColor(QPalette::Base, to_qcolor(ViewColor()));
    palette.setColor(QPalette::Window, to_qcolor(ViewColor()));
    palette.setColor(QPalette::Text, to_qcolor(kPlainTextColor));
    editor()->setPalette(palette);
}

void BTextView::layoutOwnWidgets() {
    applyTextRect();
}

void BTextView::AttachedToWindow() {
    // The view colour may have been set since the constructor read it.
    applyPalette();
}

void BTextView::FrameResized(float width, float height) {
    // Only the right and bottom edges follow the frame; left and top stay, so the text area grows
    // and shrinks with the view.
    textRect.right = width - rightInset;
    textRect.bottom = height - bottomInset;
    applyTextRect();
}

std::string BTextView::Describe() const {
    int32 start, finish;
    GetSelection(&start, &finish);
    char buffer[160];
    // The selection is in byte offsets, and lines are counted as in CountLines. The rectangle is
    // appended as a string, outside the fixed buffer.
    snprintf(buffer, sizeof buffer, " length=%d lines=%d selection=%d,%d wrap=%s textrect=", TextLength(),
             CountLines(), start, finish, wordWrap ? "on" : "off");
    return BView::Describe() + buffer + rect_text(textRect);
}
