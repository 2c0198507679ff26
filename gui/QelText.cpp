#include "QelText.h"

#include <strings.h>

#include <algorithm>

#include "Message.h"
#include "Window.h"

namespace {

// The editor's own colours (the shared Blue of other views differs).
const rgb_color Red = make_color(255, 0, 0, 255);
const rgb_color DarkCyan = make_color(0, 100, 150, 255);
const rgb_color Blue = make_color(0, 0, 255, 255);
const rgb_color Magenta = make_color(125, 0, 255, 255);
const rgb_color DarkRed = make_color(130, 0, 150, 255);

// Colour indices of a line being coloured.
enum : uint8 { kText, kCommand, kOperator, kGui, kPunctuation, kFirstLine };

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

QelText::QelText(BRect frame, const char *name, BRect textRect, uint32 resizingMode, uint32 flags)
    : BTextView(frame, name, textRect, resizingMode, flags),
      punctuationColor(Magenta),
      firstLineColor(DarkRed),
      commandColor(Red),
      operatorColor(DarkCyan),
      guiColor(Blue),
      font(fixed_font(float(fontSize))),
      commandWords{"print", "if", "then", "endif", "while", "wend", "for", "to", "step", "next"},
      operatorWords{"and", "not"},
      guiWords{"window", "open",     "close",     "alert", "listbox", "button",
               "checkbox", "radiobutton", "filepanel", "view",  "message$"},
      punctuationChars{'(', ')', '=', '+', '-', '*', '/'} {
    SetStylable(true);
    SetFontAndColor(&font, B_FONT_ALL, &textColor);
    // Lines end only at newlines (CanEndLine).
    setBreakAnywhere(true);
}

QelText::~QelText() = default;

void QelText::notifyWindow(uint32 what) {
    if (BWindow *window = Window()) window->PostMessage(BMessage(what));
}

// ---- Hooks ----

void QelText::AttachedToWindow() {
    SetViewColor(backgroundColor);
    SetColorSpace(B_RGB32);
    BTextView::AttachedToWindow();
}

void QelText::FrameResized(float width, float height) {
    if (width > 250 && height > 250) SetTextRect(BRect(5, 5, width - 5, height - 5));
}

void QelText::Select(int32 start, int32 finish) {
    BTextView::Select(start, finish);
    notifyWindow(QELTEXT_STATUSBAR);
}

void QelText::KeyDown(const char *bytes, int32 numBytes) {
    if (bytes && numBytes > 0 && bytes[0] == '\n') {
        int32 start, finish;
        GetSelection(&start, &finish);
        BMessage message(QELTEXT_PARSE_LINE);
        message.AddInt32("start", start);
        message.AddInt32("finish", finish);
        PostToSelf(message);
    }
    BTextView::KeyDown(bytes, numBytes);
    notifyWindow(QELTEXT_STATUSBAR);
}

bool QelText::CanEndLine(int32 offset) {
    return ByteAt(offset) == '\n';
}

void QelText::InsertText(const char *text, int32 length, int32 offset, const text_run_array *) {
    // Inserted text takes the style in force until it is coloured.
    int32 before = TextLength();
    BTextView::InsertText(text, length, offset, nullptr);
    int32 inserted = TextLength() - before;
    shiftForInsertion(offset, inserted);
    if (text && length > 0 && text[0] != '\n') {
        BMessage message(QELTEXT_ANALYSE);
        message.AddInt32("offset", offset);
        message.AddInt32("length", length);
        postRange(message, offset, offset + inserted);
    }
    notifyWindow(QELTEXT_FILECHANGED);
}

void QelText::DeleteText(int32 start, int32 finish) {
    BMessage message(QELTEXT_ANALYSE);
    message.AddInt32("start", start);
    message.AddInt32("finish", finish);
    int32 before = TextLength();
    BTextView::DeleteText(start, finish);
    int32 deleted = before - TextLength();
    if (deleted > 0) shiftForDeletion(start, start + deleted);
    // The request reads its range in the text after the deletion.
    postRange(message, start, finish);
    notifyWindow(QELTEXT_FILECHANGED);
}

// ---- Pending requests ----

void QelText::postRange(BMessage message, int32 start, int32 end) {
    if (!Window()) return;  // PostToSelf drops it
    int32 request = nextRequest++;
    if (nextRequest < 0) nextRequest = 0;
    message.AddInt32("request", request);
    pendingRanges[request] = PendingRange{start, end};
    pendingEnd = std::max(pendingEnd, end);
    PostToSelf(message);
}

void QelText::shiftForInsertion(int32 offset, int32 length) {
    if (length <= 0 || offset >= pendingEnd) return;
    pendingEnd += length;
    for (auto &[request, range] : pendingRanges) {
        // Text inserted at the start of a range pushes the range on; an
        // empty range (a deletion's) stays on the line before it.
        if (offset < range.start || (offset == range.start && range.end > range.start)) {
            range.start += length;
            range.end += length;
        } else if (offset < range.end) {
            range.end += length;
        }
    }
}

void QelText::shiftForDeletion(int32 start, int32 finish) {
    if (start >= pendingEnd) return;
    int32 removed = finish - start;
    auto moved = [&](int32 position) {
        if (position >= finish) return position - removed;
        return position > start ? start : position;
    };
    for (auto &[request, range] : pendingRanges) {
        range.start = moved(range.start);
        range.end = moved(range.end);
    }
}

bool QelText::takeRange(const BMessage &message, PendingRange *range) {
    int32 request;
    if (message.FindInt32("request", &request) != B_OK) return false;
    auto found = pendingRanges.find(request);
    if (found == pendingRanges.end()) return false;
    *range = found->second;
    pendingRanges.erase(found);
    if (pendingRanges.empty()) pendingEnd = 0;
    return true;
}

void QelText::MessageReceived(BMessage *message) {
    int32 start, finish, offset, length;
    switch (message->what) {
    case QELTEXT_ANALYSE: {
        // The lines of the request's own edit, where later edits have moved
        // them; a request the editor did not post colours its offsets.
        PendingRange range;
        bool tracked = takeRange(*message, &range);
        if (message->FindInt32("start", &start) == B_OK && message->FindInt32("finish", &finish) == B_OK) {
            if (!tracked) range = PendingRange{start, finish};
            ParseAll(range.start, range.end);
        }
        if (message->FindInt32("offset", &offset) == B_OK && message->FindInt32("length", &length) == B_OK) {
            if (!tracked) range = PendingRange{offset, offset + length};
            ParseAll(range.start, range.end);
        }
        break;
    }
    case QELTEXT_PARSE_LINE:
        if (message->FindInt32("start", &start) == B_OK && message->FindInt32("finish", &finish) == B_OK) {
            int32 selectionStart, selectionEnd;
            GetSelection(&selectionStart, &selectionEnd);
            ParseAll(std::min(selectionStart, start), std::max(selectionEnd, finish));
        }
        break;
    default:
        BTextView::MessageReceived(message);
    }
}

// ---- Colouring ----

void QelText::ParseAll(int32 start, int32 end) {
    int32 length = TextLength();
    if (length == 0) return;
    start = std::clamp(start, int32(0), length);
    end = std::clamp(end, int32(0), length);
    // A range that ends before it starts (a selection that moved back before
    // the request was handled) colours nothing.
    if (end < start) return;
    std::vector<int32> starts, ends;
    FillSolEol(start, end, &starts, &ends);
    for (size_t i = 0; i < starts.size(); i++) IParseLine(starts[i], ends[i]);
}

// The lines from the one that holds `start` (its scan begins at start
// itself, so a newline there starts the range after it) to the one that
// `end` lies in: each line ends at its newline, the last one at the newline
// that follows `end` plus one (or one past the text).
void QelText::FillSolEol(int32 start, int32 end, std::vector<int32> *starts,
                         std::vector<int32> *ends) const {
    const char *text = Text();
    int32 length = TextLength();
    int32 s = start;
    while (s >= 0 && (s >= length || text[s] != '\n')) s--;
    int32 first = s + 1;
    int32 e = end;
    while (e < length && text[e] != '\n') e++;
    for (int32 i = first; i <= e && i < length; i++) {
        if (text[i] == '\n') ends->push_back(i);
    }
    ends->push_back(e + 1);
    starts->push_back(first);
    for (size_t i = 0; i + 1 < ends->size(); i++) starts->push_back((*ends)[i] + 1);
}

void QelText::ICheckWordLists(int32 a, int32 b, std::vector<uint8> *marks) const {
    const char *text = Text();
    for (int32 i = a; i < b; i++) {
        if (!isLetter(text[i])) continue;
        if (i > a && isLetter(text[i - 1])) continue;  // inside a word
        int32 j = i;
        while (j < b && isLetter(text[j])) j++;
        size_t wordLength = size_t(j - i);
        uint8 mark = kText;
        if (Contains(commandWords, text + i, wordLength))
            mark = kCommand;
        else if (Contains(operatorWords, text + i, wordLength))
            mark = kOperator;
        else if (Contains(guiWords, text + i, wordLength))
            mark = kGui;
        if (mark != kText) std::fill(marks->begin() + (i - a), marks->begin() + (j - a), mark);
    }
}

bool QelText::Contains(const std::vector<std::string> &list, const char *word, size_t length) {
    for (const std::string &entry : list) {
        if (entry.size() == length && strncasecmp(entry.c_str(), word, length) == 0) return true;
    }
    return false;
}

int32 QelText::FindFirstOnLine(char c, int32 from, int32 to) const {
    const char *text = Text();
    for (int32 i = std::max(from, int32(0)); i < to && i < TextLength(); i++) {
        if (text[i] == c) return i;
    }
    return -1;
}

void QelText::IParseLine(int32 a, int32 b) {
    int32 length = TextLength();
    a = std::clamp(a, int32(0), length);
    b = std::clamp(b, int32(0), length);
    if (b <= a) return;
    const char *text = Text();
    std::vector<uint8> marks(size_t(b - a) + 1, kText);
    ICheckWordLists(a, b, &marks);
    for (int32 i = a; i < b; i++) {
        if (std::find(punctuationChars.begin(), punctuationChars.end(), text[i]) != punctuationChars.end())
            marks[size_t(i - a)] = kPunctuation;
    }
    // The first line of a text that begins with "#" is one colour (a is 0
    // then, as that "#" is the first one of the line).
    if (FindFirstOnLine('#', a, b) == 0) std::fill(marks.begin(), marks.begin() + (b - a), kFirstLine);

    const rgb_color colors[] = {textColor, commandColor, operatorColor, guiColor, punctuationColor,
                                firstLineColor};
    auto same = [&colors](uint8 x, uint8 y) {
        return colors[x].red == colors[y].red && colors[x].green == colors[y].green &&
               colors[x].blue == colors[y].blue;
    };
    int32 groupStart = a;
    for (int32 i = a + 1; i <= b; i++) {
        if (i < b && same(marks[size_t(i - a)], marks[size_t(groupStart - a)])) continue;
        SetFontAndColor(groupStart, i, &font, B_FONT_ALL, &colors[marks[size_t(groupStart - a)]]);
        groupStart = i;
    }
}
