// The test agent's actions on windows, views, the mouse and the keyboard.
//
// Mouse and key input goes through Qt's own input path (the window-system
// entry points Qt exports for its test library), so that enter and leave
// events, focus, implicit grabs and shortcuts happen as with a real pointer
// and keyboard. Coordinates in scripts are in the named view's (or part's)
// coordinates; NAME may name a part of a view (TestAgent.h).
//
//   wait-window ID            until a window with that id is shown
//   wait-no-window ID         until no window has that id
//   wait-view NAME            until a view or widget with that name exists
//   sleep MILLISECONDS
//   activate ID               make the window the active one
//   move NAME X Y             move the pointer there
//   click NAME [X Y] [BUTTON] press and release (the view's centre by
//                             default; BUTTON left, right or middle)
//   doubleclick NAME [X Y]
//   press NAME [X Y] [BUTTON], release NAME [X Y] [BUTTON]
//   key KEYS, keydown KEYS, keyup KEYS
//                             KEYS as Qt writes them: "Shift+F5", "Ctrl+Q",
//                             "Right", "a", and keys beyond ASCII: "é",
//                             "Shift+é" (gives "É"), "Alt+€"; to the focused
//                             window; keydown holds the key until keyup
//   type TEXT                 each character pressed and released (any
//                             character, beyond the basic plane too)
//   click-tab NAME INDEX      click the tab (0 = first) of a tab view
//   drop NAME X Y PATH...     files dropped at that point
//   close ID                  the window's close button
//   quit                      the desktop asks the application to quit
//   grab NAME FILE            the view (a window's id names its top view) as PNG
//   pixel NAME X Y            prints "pixel NAME X Y R,G,B"
//   echo WORDS...             prints the words
//   dump-windows              one line per window, in window order, then
//                             one per open file panel, oldest first:
//                             "panel N open|save title="TITLE" shown"
//   dump-views ID             the view tree of a window, indented
//   dump-focus                prints "focus NAME" for the view (or part)
//                             that has the keyboard focus (the inner field of
//                             a text control counts as the control), "focus
//                             none" when no view has it; the first window in
//                             window order that has one decides
//   expect-no-focus           until no view of any window has the focus
//   dump-clipboard            prints "clipboard TEXT" with the clipboard's
//                             text in double quotes ('\', '"' and line
//                             breaks escaped), "clipboard none" without text
//   wait-clipboard            until the clipboard holds a text
//   resize-window ID WIDTH HEIGHT
//                             the user drags the window's frame until the
//                             window is that size (as WINDOW GET answers it,
//                             right minus left); the size limits and a fixed
//                             width or height hold it
//   move-window ID X Y        the user drags the window by its title bar until
//                             its content's left top corner is at X,Y on the
//                             screen; a Not-Movable window stays
//                             Both reach the window as a window manager's
//                             changes do, in two steps (half way, then the
//                             rest), and end once the window has followed.
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QMimeData>
#include <QPixmap>
#include <QTabBar>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "Application.h"
#include "FilePanel.h"
#include "TabView.h"
#include "Input.h"
#include "TestAgent.h"
#include "View.h"
#include "Window.h"


namespace TestAgent {

namespace {

Qt::MouseButton buttonNamed(const std::string &name, bool *ok) {
    *ok = true;
    if (name.empty() || name == "left") return Qt::LeftButton;
    if (name == "right") return Qt::RightButton;
    if (name == "middle") return Qt::MiddleButton;
    *ok = false;
    return Qt::NoButton;
}

// The point of a mouse action: the view, X and Y (or its centre) and the
// button, from the words after the name.
struct Pointer {
    BView *view = nullptr;
    QPointF local;   // in the top-level widget
    QPointF global;
    QWindow *window = nullptr;
    Qt::MouseButton button = Qt::LeftButton;
};

Result pointerFor(const Step &step, Pointer *pointer, bool wantsButton) {
    Target target;
    std::string why;
    if (!findTarget(step.word(1), &target, &why)) return Result::again(why);
    BView *view = target.view;
    QWidget *widget = target.widget;
    QWidget *top = widget->window();
    if (!top->isVisible() || !top->windowHandle() || !widget->isVisible())
        return Result::again("'" + step.word(1) + "' is not shown");
    QPointF point(widget->width() / 2.0, widget->height() / 2.0);
    size_t next = 2;
    if (step.count() >= 4) {
        double x, y;
        std::string error;
        if (!number(step, 2, &x, &error) || !number(step, 3, &y, &error))
            return Result::failed(error);
        point = QPointF(x, y);
        next = 4;
    }
    if (wantsButton && step.count() > next) {
        bool ok;
        pointer->button = buttonNamed(step.word(next), &ok);
        if (!ok) return Result::failed("no mouse button '" + step.word(next) + "'");
    } else if (step.count() > next) {
        return Result::failed("too many words");
    }
    pointer->view = view;
    pointer->local = widget->mapTo(top, point);
    pointer->global = top->mapToGlobal(pointer->local);
    pointer->window = top->windowHandle();
    return Result::done();
}

void mouse(const Pointer &pointer, QEvent::Type type, Qt::MouseButtons state,
           Qt::MouseButton button, int step = 1000) {
    mouseEvent(pointer.window, pointer.global, type, state, button, QGuiApplication::keyboardModifiers(),
               step);
}

// The window that gets key events: Qt's focus window, else the last window
// shown.
QWindow *keyWindow() {
    if (QWindow *focus = QGuiApplication::focusWindow()) return focus;
    for (int32 i = be_app ? be_app->CountWindows() - 1 : -1; i >= 0; i--) {
        BWindow *window = be_app->WindowAt(i);
        if (!window->IsHidden() && window->Widget()->windowHandle())
            return window->Widget()->windowHandle();
    }
    return nullptr;
}

// The text a key gives: its character for printable keys, Shift choosing the
// case of letters. Qt names a letter's key by its capital, beyond ASCII too
// (Key_Eacute is 'É').
QString keyText(int key, Qt::KeyboardModifiers modifiers) {
    if (key < Qt::Key_Space || key >= 0x110000 || key == 127) return QString();
    char32_t character = char32_t(key);
    if (!QChar::isPrint(character)) return QString();
    character = modifiers & Qt::ShiftModifier ? QChar::toUpper(character) : QChar::toLower(character);
    return QString::fromUcs4(&character, 1);
}

bool parseKeys(const std::string &text, int *key, Qt::KeyboardModifiers *modifiers) {
    QKeySequence sequence = QKeySequence::fromString(QString::fromUtf8(text.c_str()),
                                                     QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return false;
    *key = sequence[0].key();
    *modifiers = sequence[0].keyboardModifiers();
    return true;
}

Result keyAction(const Step &step, bool down, bool up) {
    int key;
    Qt::KeyboardModifiers modifiers;
    if (!parseKeys(step.word(1), &key, &modifiers))
        return Result::failed("no key '" + step.word(1) + "'");
    QWindow *window = keyWindow();
    if (!window) return Result::again("no window takes keys");
    QString text = keyText(key, modifiers);
    if (down) qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, false, 1);
    if (up) qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, false, 1);
    return Result::done();
}

// The name of what has the keyboard focus: in the first window, in window
// order, whose focus lies on a view or a view's part; empty when none does.
std::string focusName() {
    for (int32 i = 0; be_app && i < be_app->CountWindows(); i++) {
        QWidget *focus = be_app->WindowAt(i)->Widget()->focusWidget();
        if (!focus) continue;
        std::string name = nameOfWidget(focus);
        if (!name.empty()) return name;
    }
    return "";
}

// What a window manager does when the user drags a window's frame or its
// title bar: the platform window gets its new geometry, which reaches the
// widget as a resize or move from outside, in two steps as the drag passes
// half way. It keeps the window within its size limits (and its fixed width
// or height) and does not move a window that is not movable. Sizes are
// given as WINDOW GET answers them (right minus left), positions as the
// content's left top corner on the screen.
struct FrameDrag {
    const Step *step = nullptr;
    QRect half, target;
    bool halfWay = false;
};

Result frameAction(const Step &step, bool moving) {
    static FrameDrag drag;
    BWindow *window = findWindow(step.word(1));
    if (!window || window->IsHidden()) return Result::again("no window '" + step.word(1) + "'");
    QWidget *top = window->Widget();
    QWindow *handle = top->windowHandle();
    if (!handle) return Result::again("'" + step.word(1) + "' is not shown");
    if (drag.step != &step) {
        double a, b;
        std::string error;
        if (!number(step, 2, &a, &error) || !number(step, 3, &b, &error)) return Result::failed(error);
        QRect now = top->geometry();
        QRect target = now;
        if (moving) {
            if (window->Flags() & B_NOT_MOVABLE) return Result::done();
            target.moveTo(int(std::clamp(a, -1e6, 1e6)), int(std::clamp(b, -1e6, 1e6)));
        } else {
            QSize minimum = top->minimumSize(), maximum = top->maximumSize();
            target.setWidth(std::clamp(int(std::clamp(a, 0.0, 1e6)) + 1, minimum.width(), maximum.width()));
            target.setHeight(std::clamp(int(std::clamp(b, 0.0, 1e6)) + 1, minimum.height(), maximum.height()));
        }
        QRect half(QPoint((now.left() + target.left()) / 2, (now.top() + target.top()) / 2),
                   QSize((now.width() + target.width()) / 2, (now.height() + target.height()) / 2));
        drag = FrameDrag{&step, half, target, false};
        handle->setGeometry(half);
    }
    if (!drag.halfWay) {
        if (top->geometry() != drag.half) return Result::again("the window did not follow its frame");
        drag.halfWay = true;
        handle->setGeometry(drag.target);
    }
    if (top->geometry() != drag.target) return Result::again("the window did not follow its frame");
    drag.step = nullptr;
    return Result::done();
}

void describeTree(BView *view, int depth) {
    print(std::string(size_t(depth) * 2, ' ') + view->Describe());
    for (int32 i = 0; i < view->CountChildren(); i++) describeTree(view->ChildAt(i), depth + 1);
}

}  // namespace

void addWindowActions() {
    addAction("wait-window", 1, 1, "ID", [](const Step &step) {
        BWindow *window = findWindow(step.word(1));
        if (!window || window->IsHidden()) return Result::again("no window '" + step.word(1) + "'");
        return Result::done();
    });
    addAction("wait-no-window", 1, 1, "ID", [](const Step &step) {
        if (findWindow(step.word(1))) return Result::again("window '" + step.word(1) + "' stays");
        return Result::done();
    });
    addAction("wait-view", 1, 1, "NAME", [](const Step &step) {
        if (!findView(step.word(1))) return Result::again("no view '" + step.word(1) + "'");
        return Result::done();
    });
    addAction("sleep", 1, 1, "MILLISECONDS", [](const Step &step) {
        double milliseconds;
        std::string error;
        if (!number(step, 1, &milliseconds, &error)) return Result::failed(error);
        return elapsedInStep() >= milliseconds ? Result::done() : Result::again();
    });
    addAction("activate", 1, 1, "ID", [](const Step &step) {
        BWindow *window = findWindow(step.word(1));
        if (!window || window->IsHidden()) return Result::again("no window '" + step.word(1) + "'");
        window->Activate();
        return Result::done();
    });
    addAction("move", 3, 3, "NAME X Y", [](const Step &step) {
        Pointer pointer;
        Result result = pointerFor(step, &pointer, false);
        if (result.outcome != Outcome::Done) return result;
        mouse(pointer, QEvent::MouseMove, QGuiApplication::mouseButtons(), Qt::NoButton);
        return Result::done();
    });
    addAction("click", 1, 4, "NAME [X Y] [BUTTON]", [](const Step &step) {
        Pointer pointer;
        Result result = pointerFor(step, &pointer, true);
        if (result.outcome != Outcome::Done) return result;
        mouse(pointer, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        mouse(pointer, QEvent::MouseButtonPress, pointer.button, pointer.button);
        mouse(pointer, QEvent::MouseButtonRelease, Qt::NoButton, pointer.button, 10);
        return Result::done();
    });
    addAction("doubleclick", 1, 3, "NAME [X Y]", [](const Step &step) {
        Pointer pointer;
        Result result = pointerFor(step, &pointer, false);
        if (result.outcome != Outcome::Done) return result;
        mouse(pointer, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        mouse(pointer, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        mouse(pointer, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 10);
        mouse(pointer, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 10);
        mouse(pointer, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 10);
        return Result::done();
    });
    addAction("press", 1, 4, "NAME [X Y] [BUTTON]", [](const Step &step) {
        Pointer pointer;
        Result result = pointerFor(step, &pointer, true);
        if (result.outcome != Outcome::Done) return result;
        mouse(pointer, QEvent::MouseMove, QGuiApplication::mouseButtons(), Qt::NoButton);
        mouse(pointer, QEvent::MouseButtonPress, QGuiApplication::mouseButtons() | pointer.button,
              pointer.button);
        return Result::done();
    });
    addAction("release", 1, 4, "NAME [X Y] [BUTTON]", [](const Step &step) {
        Pointer pointer;
        Result result = pointerFor(step, &pointer, true);
        if (result.outcome != Outcome::Done) return result;
        mouse(pointer, QEvent::MouseMove, QGuiApplication::mouseButtons(), Qt::NoButton, 10);
        mouse(pointer, QEvent::MouseButtonRelease, QGuiApplication::mouseButtons() & ~pointer.button,
              pointer.button, 10);
        return Result::done();
    });
    addAction("key", 1, 1, "KEYS", [](const Step &step) { return keyAction(step, true, true); });
    addAction("keydown", 1, 1, "KEYS", [](const Step &step) { return keyAction(step, true, false); });
    addAction("keyup", 1, 1, "KEYS", [](const Step &step) { return keyAction(step, false, true); });
    addAction("type", 1, 1, "TEXT", [](const Step &step) {
        QWindow *window = keyWindow();
        if (!window) return Result::again("no window takes keys");
        for (char32_t character : QString::fromUtf8(step.word(1).c_str()).toUcs4()) {
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            if (QChar::isUpper(character)) modifiers = Qt::ShiftModifier;
            int key = int(QChar::toUpper(character));
            QString text = QString::fromUcs4(&character, 1);
            qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, false, 1);
            qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, false, 1);
        }
        return Result::done();
    });
    addAction("click-tab", 2, 2, "NAME INDEX", [](const Step &step) {
        BTabView *tabs;
        Result found = findViewOfKind(step.word(1), "tab view", &tabs);
        if (found.outcome != Outcome::Done) return found;
        double index;
        std::string error;
        if (!number(step, 2, &index, &error)) return Result::failed(error);
        QTabBar *bar = tabs->Widget()->findChild<QTabBar *>();
        if (!bar || index < 0 || index >= bar->count()) return Result::failed("no such tab");
        QWidget *top = bar->window();
        if (!top->windowHandle() || !bar->isVisible()) return Result::again("the tabs are not shown");
        Pointer pointer;
        pointer.local = bar->mapTo(top, QPointF(bar->tabRect(int(index)).center()));
        pointer.global = top->mapToGlobal(pointer.local);
        pointer.window = top->windowHandle();
        mouse(pointer, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        mouse(pointer, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        mouse(pointer, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, 10);
        return Result::done();
    });
    addAction("drop", 4, -1, "NAME X Y PATH...", [](const Step &step) {
        BView *view = findView(step.word(1));
        if (!view) return Result::again("no view named '" + step.word(1) + "'");
        double x, y;
        std::string error;
        if (!number(step, 2, &x, &error) || !number(step, 3, &y, &error)) return Result::failed(error);
        QList<QUrl> urls;
        for (size_t i = 4; i < step.count(); i++)
            urls.append(QUrl::fromLocalFile(QFileInfo(QString::fromUtf8(step.word(i).c_str()))
                                                .absoluteFilePath()));
        // As Qt does for a real drop: the widget under the point, or the
        // nearest parent that takes drops.
        QWidget *target = view->Widget();
        QPoint point{int(x), int(y)};
        while (target && !target->acceptDrops()) {
            point = target->mapToParent(point);
            target = target->isWindow() ? nullptr : target->parentWidget();
        }
        if (!target) return Result::done();
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return Result::done();
        QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return Result::done();
    });
    addAction("close", 1, 1, "ID", [](const Step &step) {
        BWindow *window = findWindow(step.word(1));
        if (!window) return Result::again("no window '" + step.word(1) + "'");
        window->Widget()->close();
        return Result::done();
    });
    addAction("quit", 0, 0, "", [](const Step &) {
        if (be_app) be_app->PostMessage(B_QUIT_REQUESTED);
        return Result::done();
    });
    addAction("grab", 2, 2, "NAME FILE", [](const Step &step) {
        BView *view = findView(step.word(1));
        if (!view) return Result::again("no view named '" + step.word(1) + "'");
        if (!view->Widget()->grab().save(QString::fromUtf8(step.word(2).c_str()), "PNG"))
            return Result::failed("cannot write '" + step.word(2) + "'");
        return Result::done();
    });
    addAction("pixel", 3, 3, "NAME X Y", [](const Step &step) {
        BView *view = findView(step.word(1));
        if (!view) return Result::again("no view named '" + step.word(1) + "'");
        double x, y;
        std::string error;
        if (!number(step, 2, &x, &error) || !number(step, 3, &y, &error)) return Result::failed(error);
        QImage image = view->Widget()->grab().toImage();
        if (!image.valid(int(x), int(y))) return Result::failed("the point lies outside the view");
        QColor color = image.pixelColor(int(x), int(y));
        print("pixel " + step.word(1) + " " + step.word(2) + " " + step.word(3) + " " +
              std::to_string(color.red()) + "," + std::to_string(color.green()) + "," +
              std::to_string(color.blue()));
        return Result::done();
    });
    addAction("echo", 0, -1, "WORDS...", [](const Step &step) {
        std::string text;
        for (size_t i = 1; i < step.count(); i++) text += (i > 1 ? " " : "") + step.word(i);
        print(text);
        return Result::done();
    });
    addAction("dump-windows", 0, 0, "", [](const Step &) {
        for (int32 i = 0; be_app && i < be_app->CountWindows(); i++) {
            BWindow *window = be_app->WindowAt(i);
            std::string id = window->CountChildren() ? window->ChildAt(0)->Name() : "";
            print("window " + std::to_string(i) + " \"" + id + "\" " + window->Describe());
        }
        // File panels are windows of the program too, though not BWindows.
        std::vector<BFilePanel *> panels = BFilePanel::Shown();
        for (size_t i = 0; i < panels.size(); i++) {
            QFileDialog *dialog = panels[i]->Dialog();
            print("panel " + std::to_string(i) + " " +
                  (panels[i]->PanelMode() == B_SAVE_PANEL ? "save" : "open") + " title=" +
                  quoted(dialog->windowTitle().toUtf8().toStdString()) +
                  (dialog->isVisible() ? " shown" : " hidden"));
        }
        return Result::done();
    });
    addAction("dump-views", 1, 1, "ID", [](const Step &step) {
        BWindow *window = findWindow(step.word(1));
        if (!window) return Result::again("no window '" + step.word(1) + "'");
        for (int32 i = 0; i < window->CountChildren(); i++) describeTree(window->ChildAt(i), 0);
        return Result::done();
    });
    addAction("dump-focus", 0, 0, "", [](const Step &) {
        std::string name = focusName();
        print(name.empty() ? std::string("focus none") : "focus \"" + name + "\"");
        return Result::done();
    });
    addAction("expect-no-focus", 0, 0, "", [](const Step &) {
        std::string name = focusName();
        if (!name.empty()) return Result::again("'" + name + "' has the focus");
        return Result::done();
    });
    addAction("dump-clipboard", 0, 0, "", [](const Step &) {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        if (!data || !data->hasText()) {
            print("clipboard none");
            return Result::done();
        }
        print("clipboard " + quoted(data->text().toUtf8().toStdString()));
        return Result::done();
    });
    addAction("wait-clipboard", 0, 0, "", [](const Step &) {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        if (!data || !data->hasText()) return Result::again("no text on the clipboard");
        return Result::done();
    });
    addAction("resize-window", 3, 3, "ID WIDTH HEIGHT", [](const Step &step) {
        return frameAction(step, false);
    });
    addAction("move-window", 3, 3, "ID X Y", [](const Step &step) {
        return frameAction(step, true);
    });
}

}  // namespace TestAgent
