// The test agent's actions on tooltips (TestAgent.h): what a user does to see
// a help bubble, and what the bubble shows.
//
// The bubble polls the pointer on a clock of its own. `tooltip-clock manual`
// hands that clock to the script: the polls then run only in
// `tooltip-advance`, each one when its time has come, so a script states
// exactly how long the pointer rests without waiting for it. `tooltip-clock
// real` gives the clock back (the bubble starts on its own timer).
//
//   tooltip-clock manual|real   who runs the polls; either starts them afresh
//   tooltip-advance MS          the test clock moves on by MS milliseconds
//   hover NAME [X Y]            the pointer onto the view (its centre by
//                               default), where it then rests
//   nudge [DX DY]               the pointer moved by DX, DY pixels (1, 0 by
//                               default) from where it is
//   dump-tooltip                prints "tooltip hidden STATE" or "tooltip
//                               shown frame=L,T,R,B background=R,G,B
//                               text-colour=R,G,B text="..."" (a newline in
//                               the text as \n, a text longer than 100
//                               bytes cut)
//   wait-tooltip shown|hidden   until the bubble is shown or hidden
//   tooltip-pixel X Y           prints "tooltip-pixel X Y R,G,B" of the bubble
//   tooltip-colours R,G,B...    prints "tooltip-colours" and for each colour
//                               R,G,B=yes when some pixel of the bubble shows
//                               it exactly, else R,G,B=no
//   dump-help                   one line per help entry, in the list's order
#include <cstdio>
#include <set>

#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "Application.h"
#include "BubbleHelper.h"
#include "Pointer.h"
#include "QelInterface.h"
#include "Input.h"
#include "TestAgent.h"
#include "View.h"
#include "Window.h"


namespace TestAgent {

namespace {

// The longest test-clock step a script may ask for at once (ten minutes).
constexpr double kLongestAdvance = 600000;

// The window the pointer was last put into.
QPointer<QWindow> pointerWindow;

BubbleHelper *helper() {
    QelInterface *app = dynamic_cast<QelInterface *>(be_app);
    return app ? app->bubbleHelper : nullptr;
}

void moveTo(QWindow *window, const QPointF &global) {
    pointerWindow = window;
    mouseEvent(window, global, QEvent::MouseMove, QGuiApplication::mouseButtons(), Qt::NoButton,
               QGuiApplication::keyboardModifiers());
}

// The longest text the dumps show whole.
constexpr size_t kLongestShownText = 100;

// A text on one line: newlines and backslashes written as in C; a long one
// cut, with its length in bytes.
std::string oneLine(const std::string &text) {
    std::string line;
    for (char c : text.substr(0, kLongestShownText)) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\\')
            line += "\\\\";
        else
            line += c;
    }
    if (text.size() > kLongestShownText) line += "...(" + std::to_string(text.size()) + " bytes)";
    return line;
}

const char *stateName(BubbleHelper::State state) {
    switch (state) {
    case BubbleHelper::State::Idle: return "idle";
    case BubbleHelper::State::Shown: return "shown";
    case BubbleHelper::State::HiddenAfterShow: return "hidden-after-show";
    }
    return "?";
}

}  // namespace

void addTooltipActions() {
    addAction("tooltip-clock", 1, 1, "manual|real", [](const Step &step) {
        BubbleHelper *bubbles = helper();
        if (!bubbles) return Result::failed("no application object");
        if (step.word(1) != "manual" && step.word(1) != "real")
            return Result::failed("usage: tooltip-clock manual|real");
        bubbles->setManualClock(step.word(1) == "manual");
        return Result::done();
    });
    addAction("tooltip-advance", 1, 1, "MILLISECONDS", [](const Step &step) {
        BubbleHelper *bubbles = helper();
        if (!bubbles) return Result::failed("no application object");
        if (!bubbles->manualClock()) return Result::failed("the tooltip clock is not manual");
        double milliseconds;
        std::string error;
        if (!number(step, 1, &milliseconds, &error)) return Result::failed(error);
        if (!(milliseconds >= 0 && milliseconds <= kLongestAdvance))
            return Result::failed("'" + step.word(1) + "' is not between 0 and 600000");
        bubbles->advance(int(milliseconds));
        return Result::done();
    });
    addAction("hover", 1, 3, "NAME [X Y]", [](const Step &step) {
        if (step.count() == 3) return Result::failed("usage: hover NAME [X Y]");
        BView *view = findView(step.word(1));
        if (!view) return Result::again("no view named '" + step.word(1) + "'");
        QWidget *widget = view->Widget();
        QWidget *top = widget->window();
        if (!top->isVisible() || !top->windowHandle() || !widget->isVisible())
            return Result::again("'" + step.word(1) + "' is not shown");
        QPointF point(widget->width() / 2, widget->height() / 2);
        if (step.count() == 4) {
            double x, y;
            std::string error;
            if (!number(step, 2, &x, &error) || !number(step, 3, &y, &error))
                return Result::failed(error);
            point = QPointF(x, y);
        }
        moveTo(top->windowHandle(), widget->mapToGlobal(point));
        return Result::done();
    });
    addAction("nudge", 0, 2, "[DX DY]", [](const Step &step) {
        if (step.count() == 2) return Result::failed("usage: nudge [DX DY]");
        double dx = 1, dy = 0;
        std::string error;
        if (step.count() == 3 && (!number(step, 1, &dx, &error) || !number(step, 2, &dy, &error)))
            return Result::failed(error);
        if (!pointerWindow) return Result::failed("the pointer is in no window: hover first");
        moveTo(pointerWindow, pointer_position() + QPointF(dx, dy));
        return Result::done();
    });
    addAction("dump-tooltip", 0, 0, "", [](const Step &) {
        BubbleHelper *bubbles = helper();
        if (!bubbles) return Result::failed("no application object");
        if (!bubbles->BubbleShown()) {
            print(std::string("tooltip hidden ") + stateName(bubbles->state()));
            return Result::done();
        }
        print("tooltip shown frame=" + rect_text(bubbles->Window()->Frame()) +
              " background=" + color_text(bubbles->ShownColor()) +
              " text-colour=" + color_text(bubbles->ShownTextColor()) + " text=\"" +
              oneLine(bubbles->BubbleText()) + "\"");
        return Result::done();
    });
    addAction("wait-tooltip", 1, 1, "shown|hidden", [](const Step &step) {
        BubbleHelper *bubbles = helper();
        if (!bubbles) return Result::failed("no application object");
        if (step.word(1) != "shown" && step.word(1) != "hidden")
            return Result::failed("usage: wait-tooltip shown|hidden");
        bool wanted = step.word(1) == "shown";
        if (bubbles->BubbleShown() != wanted) return Result::again("the tooltip is not " + step.word(1));
        return Result::done();
    });
    addAction("tooltip-pixel", 2, 2, "X Y", [](const Step &step) {
        BubbleHelper *bubbles = helper();
        if (!bubbles) return Result::failed("no application object");
        if (!bubbles->BubbleShown()) return Result::failed("no tooltip is shown");
        double x, y;
        std::string error;
        if (!number(step, 1, &x, &error) || !number(step, 2, &y, &error)) return Result::failed(error);
        BView *view = bubbles->Window()->ChildAt(0);
        QImage image = view->Widget()->grab().toImage();
        if (!image.valid(int(x), int(y))) return Result::failed("the point lies outside the tooltip");
        QColor color = image.pixelColor(int(x), int(y));
        print("tooltip-pixel " + step.word(1) + " " + step.word(2) + " " +
              std::to_string(color.red()) + "," + std::to_string(color.green()) + "," +
              std::to_string(color.blue()));
        return Result::done();
    });
    addAction("tooltip-colours", 1, -1, "R,G,B...", [](const Step &step) {
        BubbleHelper *bubbles = helper();
        if (!bubbles) return Result::failed("no application object");
        if (!bubbles->BubbleShown()) return Result::failed("no tooltip is shown");
        QImage image = bubbles->Window()->ChildAt(0)->Widget()->grab().toImage();
        std::set<QRgb> shown;
        for (int y = 0; y < image.height(); y++) {
            for (int x = 0; x < image.width(); x++) shown.insert(image.pixel(x, y) & 0xffffff);
        }
        std::string line = "tooltip-colours";
        for (size_t i = 1; i < step.count(); i++) {
            int red, green, blue;
            char end;
            if (sscanf(step.word(i).c_str(), "%d,%d,%d%c", &red, &green, &blue, &end) != 3)
                return Result::failed("'" + step.word(i) + "' is no colour R,G,B");
            bool found = shown.count(qRgb(red, green, blue) & 0xffffff) > 0;
            line += " " + step.word(i) + (found ? "=yes" : "=no");
        }
        print(line);
        return Result::done();
    });
    addAction("dump-help", 0, 0, "", [](const Step &) {
        BubbleHelper *bubbles = helper();
        if (!bubbles) return Result::failed("no application object");
        for (int32 i = 0; i < bubbles->CountHelp(); i++)
            print("help " + std::to_string(i) + " \"" + bubbles->HelpViewAt(i)->Name() + "\" \"" +
                  oneLine(bubbles->HelpTextAt(i)) + "\"");
        return Result::done();
    });
}

}  // namespace TestAgent
