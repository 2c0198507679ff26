// The test agent's actions on text views (TestAgent.h): typing into one,
// moving its caret, pressing keys in it, and reading its text and the colour
// of its bytes. Keys go through Qt's input path to the view's window, with
// the view given the keyboard focus first. Offsets are byte offsets into the
// text. The reading actions first let the GUI finish what is queued (an
// editor colours its text one step after each edit).
//
//   text-caret NAME START [FINISH]  selects from START to FINISH (the caret
//                                   at START without FINISH), as a click would
//   text-type NAME TEXT             types the characters of TEXT
//   text-key NAME KEYS              presses and releases KEYS ("Backspace",
//                                   "Delete", "Return", "Left", "Ctrl+Z")
//   text-dump NAME                  prints "text NAME "TEXT" selection=S,F"
//                                   (\n, \r, \\, \" and \xHH in TEXT)
//   text-color NAME OFFSET          prints "color NAME OFFSET R,G,B"
//   text-colors NAME                prints one line per line of text:
//                                   "line N "TEXT" OFFSET:R,G,B ...", each
//                                   offset where a colour begins
#include <cstdio>

#include <QGuiApplication>
#include <QKeySequence>
#include <QWidget>
#include <QWindow>

#include "GuiThread.h"
#include "Input.h"
#include "TestAgent.h"
#include "TextView.h"
#include "View.h"
#include "Window.h"

namespace TestAgent {

namespace {

// As quoted(), but '\r' and the bytes outside printable ASCII show too.
std::string quotedBytes(const char *bytes, size_t length) {
    std::string out = "\"";
    for (size_t i = 0; i < length; i++) {
        unsigned char c = (unsigned char)bytes[i];
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\\') out += "\\\\";
        else if (c == '"') out += "\\\"";
        else if (c < 0x20 || c >= 0x7f) {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

std::string colorText(rgb_color color) {
    return std::to_string(color.red) + "," + std::to_string(color.green) + "," +
           std::to_string(color.blue);
}

// The text view named in the step, once what is queued for the GUI has run.
Result textViewFor(const Step &step, BTextView **view) {
    GuiThread::call([] {});
    return findViewOfKind(step.word(1), "text view", view);
}

// Gives the view the keyboard focus in its window; the window that takes
// the keys.
QWindow *focus(BTextView *view) {
    QWidget *top = view->Widget()->window();
    if (!top->isVisible() || !top->windowHandle()) return nullptr;
    if (view->Window()) view->Window()->Activate();
    view->MakeFocus(true);
    return top->windowHandle();
}

void press(QWindow *window, int key, Qt::KeyboardModifiers modifiers, const QString &text) {
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, false, 1);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, false, 1);
}

}  // namespace

void addTextActions() {
    addAction("text-caret", 2, 3, "NAME START [FINISH]", [](const Step &step) {
        BTextView *view;
        Result result = textViewFor(step, &view);
        if (result.outcome != Outcome::Done) return result;
        double start, finish;
        std::string error;
        if (!number(step, 2, &start, &error)) return Result::failed(error);
        finish = start;
        if (step.count() > 3 && !number(step, 3, &finish, &error)) return Result::failed(error);
        if (!focus(view)) return Result::again("'" + step.word(1) + "' is not shown");
        view->Select(int32(start), int32(finish));
        return Result::done();
    });
    addAction("text-type", 2, 2, "NAME TEXT", [](const Step &step) {
        BTextView *view;
        Result result = textViewFor(step, &view);
        if (result.outcome != Outcome::Done) return result;
        QWindow *window = focus(view);
        if (!window) return Result::again("'" + step.word(1) + "' is not shown");
        for (QChar character : QString::fromUtf8(step.word(2).c_str())) {
            Qt::KeyboardModifiers modifiers = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            press(window, character.toUpper().unicode(), modifiers, QString(character));
        }
        return Result::done();
    });
    addAction("text-key", 2, 2, "NAME KEYS", [](const Step &step) {
        BTextView *view;
        Result result = textViewFor(step, &view);
        if (result.outcome != Outcome::Done) return result;
        QKeySequence sequence = QKeySequence::fromString(QString::fromUtf8(step.word(2).c_str()),
                                                         QKeySequence::PortableText);
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
            return Result::failed("no key '" + step.word(2) + "'");
        QWindow *window = focus(view);
        if (!window) return Result::again("'" + step.word(1) + "' is not shown");
        int key = sequence[0].key();
        QString text;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) text = "\r";
        else if (key == Qt::Key_Backspace) text = "\b";
        else if (key == Qt::Key_Delete) text = QString(QChar(127));
        press(window, key, sequence[0].keyboardModifiers(), text);
        return Result::done();
    });
    addAction("text-dump", 1, 1, "NAME", [](const Step &step) {
        BTextView *view;
        Result result = textViewFor(step, &view);
        if (result.outcome != Outcome::Done) return result;
        int32 start, finish;
        view->GetSelection(&start, &finish);
        print("text " + step.word(1) + " " + quotedBytes(view->Text(), size_t(view->TextLength())) +
              " selection=" + std::to_string(start) + "," + std::to_string(finish));
        return Result::done();
    });
    addAction("text-color", 2, 2, "NAME OFFSET", [](const Step &step) {
        BTextView *view;
        Result result = textViewFor(step, &view);
        if (result.outcome != Outcome::Done) return result;
        double offset;
        std::string error;
        if (!number(step, 2, &offset, &error)) return Result::failed(error);
        rgb_color color;
        view->GetFontAndColor(int32(offset), nullptr, &color);
        print("color " + step.word(1) + " " + step.word(2) + " " + colorText(color));
        return Result::done();
    });
    addAction("text-colors", 1, 1, "NAME", [](const Step &step) {
        BTextView *view;
        Result result = textViewFor(step, &view);
        if (result.outcome != Outcome::Done) return result;
        const char *text = view->Text();
        int32 length = view->TextLength();
        int32 lineStart = 0;
        for (int line = 1; lineStart <= length; line++) {
            int32 lineEnd = lineStart;
            while (lineEnd < length && text[lineEnd] != '\n') lineEnd++;
            std::string out = "line " + std::to_string(line) + " " +
                              quotedBytes(text + lineStart, size_t(lineEnd - lineStart));
            rgb_color previous{};
            for (int32 i = lineStart; i < lineEnd; i++) {
                rgb_color color;
                view->GetFontAndColor(i, nullptr, &color);
                if (i == lineStart || color != previous) out += " " + std::to_string(i) + ":" + colorText(color);
                previous = color;
            }
            print(out);
            lineStart = lineEnd + 1;
        }
        return Result::done();
    });
}

}  // namespace TestAgent
