#include "BubbleHelper.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

#include "Application.h"
#include "Colors.h"
#include "KeyMap.h"
#include "Pointer.h"
#include "Screen.h"
#include "View.h"
#include "Window.h"

// The text of the bubble, in lines, inside a one-pixel border; the text
// starts 2 pixels in from the left and top.
class BubbleView : public BView {
public:
    BubbleView()
        : BView(BRect(0, 0, 50, 50), "", B_FOLLOW_ALL, B_WILL_DRAW) {}

    const char *ClassName() const override { return "BubbleView"; }

    void SetText(const std::string &text) {
        lines.clear();
        size_t start = 0;
        for (;;) {
            size_t end = text.find('\n', start);
            lines.push_back(QString::fromUtf8(text.data() + start,
                                              qsizetype((end == std::string::npos ? text.size() : end) -
                                                        start)));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        Invalidate();
    }

    // Every line is as high as the font's line spacing, in whole pixels.
    float TextHeight() const {
        return float(lines.size()) * std::ceil(float(QFontMetricsF(Font()).lineSpacing()));
    }
    // The widest line, each width cut to whole pixels.
    float LineWidth() const {
        QFontMetricsF metrics(Font());
        float widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, std::floor(float(metrics.horizontalAdvance(line))));
        return widest;
    }

    rgb_color TextColor() const { return textColor; }
    void SetTextColor(rgb_color color) {
        textColor = color;
        Invalidate();
    }

    void Draw(BRect) override {
        QPainter *painter = Painter();
        if (!painter) return;
        QRect area = Widget()->rect();
        painter->setPen(QColor(0, 0, 0));
        painter->drawRect(area.adjusted(0, 0, -1, -1));
        painter->setClipRect(area.adjusted(1, 1, -1, -1));
        painter->setFont(Font());
        painter->setPen(to_qcolor(textColor));
        QFontMetricsF metrics(Font());
        qreal lineHeight = std::ceil(metrics.lineSpacing());
        qreal y = 2 + metrics.ascent();
        for (const QString &line : lines) {
            if (y - metrics.ascent() > area.height()) break;
            painter->drawText(QPointF(2, y), line);
            y += lineHeight;
        }
    }

private:
    std::vector<QString> lines;
    rgb_color textColor = make_color(0, 0, 0);
};

namespace {

// The bubble's window; it tells its helper when it goes.
class BubbleWindow : public BWindow {
public:
    explicit BubbleWindow(BubbleHelper *helper)
        : BWindow(BRect(-100, -100, -50, -50), "_TOOLTIPWINDOW", B_BORDERED_WINDOW_LOOK,
                  B_FLOATING_ALL_WINDOW_FEEL, B_NOT_MOVABLE | B_AVOID_FOCUS),
          helper(helper) {
        // A tooltip window: no frame, left alone by the window manager (so
        // never in a task bar), above everything; it takes neither the focus
        // nor the activation away from the program's window (also where no
        // window manager runs), and the pointer's clicks go through it to
        // what lies below.
        Widget()->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint |
                                 Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint |
                                 Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
        Widget()->setAttribute(Qt::WA_ShowWithoutActivating);
        Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
        Widget()->setFocusPolicy(Qt::NoFocus);
    }
    ~BubbleWindow() override {
        if (helper) helper->windowGone();
    }

    const char *ClassName() const override { return "BubbleWindow"; }

private:
    BubbleHelper *helper;
};

// The view of the window's tree whose own widget is `widget`.
BView *viewWithWidget(BView *view, const QWidget *widget) {
    if (view->Widget() == widget) return view;
    for (int32 i = 0; i < view->CountChildren(); i++) {
        if (BView *found = viewWithWidget(view->ChildAt(i), widget)) return found;
    }
    return nullptr;
}

}  // namespace

// Hides the shown bubble at any button press in the program's windows, at
// once rather than at the next poll.
class PressWatcher : public QObject {
public:
    explicit PressWatcher(BubbleHelper *helper) : helper(helper) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
            watched->isWidgetType())
            helper->buttonPressed();
        return false;
    }

private:
    BubbleHelper *helper;
};

BubbleHelper::BubbleHelper() = default;

BubbleHelper::~BubbleHelper() {
    if (timer) timer->stop();
    pressWatcher.reset();
    if (bubbleWindow) {
        BWindow *window = bubbleWindow;
        windowGone();
        window->Quit();
    }
}

void BubbleHelper::start() {
    if (timer) return;
    timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    pressWatcher = std::make_unique<PressWatcher>(this);
    QCoreApplication::instance()->installEventFilter(pressWatcher.get());
    QObject::connect(timer.get(), &QTimer::timeout, [this] { schedule(Poll()); });
    if (!manual) schedule(kIdleInterval);
}

void BubbleHelper::schedule(int milliseconds) {
    if (timer && !manual) timer->start(milliseconds);
}

void BubbleHelper::dropDeadEntries() {
    helpList.erase(std::remove_if(helpList.begin(), helpList.end(),
                                  [](const HelpEntry &entry) { return entry.alive.isNull(); }),
                   helpList.end());
}

void BubbleHelper::SetHelp(BView *view, const char *text) {
    if (!view) return;
    // Copied first: the text may be the very entry that goes.
    std::optional<std::string> kept;
    if (text) kept = text;
    dropDeadEntries();
    for (auto it = helpList.begin(); it != helpList.end(); ++it) {
        if (it->view == view) {
            helpList.erase(it);
            break;
        }
    }
    if (kept) helpList.push_back(HelpEntry{view, view->Widget(), std::move(*kept)});
}

const char *BubbleHelper::GetHelp(BView *view) {
    if (!view) return nullptr;
    dropDeadEntries();
    for (const HelpEntry &entry : helpList) {
        if (entry.view == view && entry.alive == view->Widget()) return entry.text.c_str();
    }
    return nullptr;
}

const char *BubbleHelper::HelpFor(BView *view) {
    for (; view; view = view->Parent()) {
        if (const char *text = GetHelp(view)) return text;
    }
    return nullptr;
}

int32 BubbleHelper::CountHelp() {
    dropDeadEntries();
    return int32(helpList.size());
}

BView *BubbleHelper::HelpViewAt(int32 index) {
    dropDeadEntries();
    return index >= 0 && size_t(index) < helpList.size() ? helpList[size_t(index)].view : nullptr;
}

const char *BubbleHelper::HelpTextAt(int32 index) {
    dropDeadEntries();
    return index >= 0 && size_t(index) < helpList.size() ? helpList[size_t(index)].text.c_str()
                                                         : nullptr;
}

void BubbleHelper::readPointer(BPoint *where, uint32 *buttons) const {
    *where = from_qpointf(pointer_position_now());
    *buttons = buttons_from_qt(QGuiApplication::mouseButtons());
}

int BubbleHelper::Poll() {
    BPoint where;
    uint32 buttons;
    readPointer(&where, &buttons);
    switch (current) {
    case State::Idle: return pollIdle(where, buttons);
    case State::Shown: return pollShown(where, buttons);
    case State::HiddenAfterShow: return pollHidden(where);
    }
    return kIdleInterval;
}

int BubbleHelper::pollIdle(BPoint where, uint32 buttons) {
    bool moved = !havePosition || where != lastPosition || buttons != 0;
    havePosition = true;
    lastPosition = where;
    if (moved) {
        stillPolls = 0;
        return kIdleInterval;
    }
    // This poll is the stillPolls + 1st in a row with the pointer still.
    if (++stillPolls < kStillPolls) return kIdleInterval;
    stillPolls = 0;
    const char *help = HelpFor(FindView(where));
    if (!help) return kIdleInterval;
    std::string text = help;
    DisplayHelp(text.c_str(), where);
    shownAt = where;
    readingPolls = std::max(text.size(), kMinimumReadingPolls);
    shownPolls = 0;
    current = State::Shown;
    return kShownInterval;
}

int BubbleHelper::pollShown(BPoint where, uint32 buttons) {
    bool over = buttons != 0 || where != shownAt || shownPolls >= readingPolls;
    shownPolls++;
    if (over) {
        HideBubble();
        current = State::HiddenAfterShow;
    }
    return kShownInterval;
}

void BubbleHelper::buttonPressed() {
    if (current != State::Shown) return;
    HideBubble();
    current = State::HiddenAfterShow;
}

int BubbleHelper::pollHidden(BPoint where) {
    if (where == shownAt) return kShownInterval;
    // Back to waiting, as if the last poll had seen the pointer where the
    // tip showed: this one counts as a movement.
    current = State::Idle;
    lastPosition = shownAt;
    havePosition = true;
    stillPolls = 0;
    return kIdleInterval;
}

void BubbleHelper::setManualClock(bool on) {
    manual = on;
    HideBubble();
    current = State::Idle;
    havePosition = false;
    stillPolls = 0;
    manualDue = kIdleInterval;
    if (timer) {
        timer->stop();
        schedule(kIdleInterval);
    }
}

void BubbleHelper::advance(int milliseconds) {
    if (!manual || milliseconds < 0) return;
    while (milliseconds >= manualDue) {
        milliseconds -= manualDue;
        manualDue = Poll();
    }
    manualDue -= milliseconds;
}

BView *BubbleHelper::FindView(BPoint where) const {
    if (!be_app) return nullptr;
    // Another program's window over ours hides our views there: the window
    // system answers whether one of ours lies on top at the point (on Qt's
    // offscreen and minimal platforms there are no other programs).
    QWindow *onTop = nullptr;
    if (on_real_display()) {
        onTop = QGuiApplication::topLevelAt(to_qpoint(where));
        if (!onTop) return nullptr;
        // The bubble itself takes no input: what lies under it counts.
        if (bubbleWindow && bubbleWindow->Widget() && onTop == bubbleWindow->Widget()->windowHandle())
            onTop = nullptr;
    }
    for (int32 i = 0; i < be_app->CountWindows(); i++) {
        BWindow *window = be_app->WindowAt(i);
        if (window == bubbleWindow || window->IsHidden()) continue;
        QWidget *top = window->Widget();
        BRect frame = window->Frame();
        if (!top || !top->isVisible() || !frame.Contains(where)) continue;
        // Of two of our windows over the point, the one on top.
        if (onTop && top->windowHandle() != onTop) continue;
        // The innermost widget shown at the point (Qt knows what covers what
        // and what is clipped), then the nearest view it belongs to.
        QWidget *hit = top->childAt(to_qpoint(where - frame.LeftTop()));
        for (; hit && hit != top; hit = hit->parentWidget()) {
            for (int32 j = 0; j < window->CountChildren(); j++) {
                if (BView *view = viewWithWidget(window->ChildAt(j), hit)) return view;
            }
        }
    }
    return nullptr;
}

void BubbleHelper::buildBubble() {
    if (bubbleWindow) return;
    bubbleWindow = new BubbleWindow(this);
    bubbleView = new BubbleView;
    bubbleView->SetViewColor(bubbleColor);
    bubbleView->SetTextColor(textColor);
    bubbleWindow->AddChild(bubbleView);
}

void BubbleHelper::windowGone() {
    bubbleWindow = nullptr;
    bubbleView = nullptr;
    if (current == State::Shown) current = State::HiddenAfterShow;
}

void BubbleHelper::DisplayHelp(const char *text, BPoint where) {
    buildBubble();
    shownText = text ? text : "";
    bubbleView->SetText(shownText);
    float height = 4 + bubbleView->TextHeight();
    float width = bubbleView->LineWidth();
    // A text too wide or too long for the screen is cut at its edges.
    BRect screen = BScreen().Frame();
    if (screen.IsValid()) {
        width = std::min(width, std::max(0.0f, screen.Width() - 4));
        height = std::min(height, screen.Height());
    }
    bubbleWindow->ResizeTo(width + 4, height);
    BPoint position = where + BPoint(0, kPointerDistance);
    if (screen.IsValid()) {
        // Above the pointer near the bottom of the screen, its bottom 4
        // pixels above it; moved left at the right edge.
        if (position.y + height > screen.bottom - 3) position.y -= height + 24;
        if (position.x + width + 4 > screen.right) position.x = screen.right - width - 4;
        // A tip higher than the room above the pointer still lies wholly on
        // the screen (it is never higher than the screen).
        if (position.y < screen.top) position.y = screen.top;
    }
    ShowBubble(position);
}

void BubbleHelper::ShowBubble(BPoint where) {
    if (!bubbleWindow) return;
    bubbleView->SetViewColor(bubbleColor);
    bubbleView->SetTextColor(textColor);
    bubbleWindow->MoveTo(where.x, where.y);
    if (bubbleWindow->IsHidden()) bubbleWindow->Show();
}

void BubbleHelper::HideBubble() {
    if (!bubbleWindow) return;
    bubbleWindow->MoveTo(-1000, -1000);
    if (!bubbleWindow->IsHidden()) bubbleWindow->Hide();
}

bool BubbleHelper::BubbleShown() const {
    return bubbleWindow && !bubbleWindow->IsHidden();
}

rgb_color BubbleHelper::ShownColor() const {
    return bubbleView ? bubbleView->ViewColor() : bubbleColor;
}

rgb_color BubbleHelper::ShownTextColor() const {
    return bubbleView ? bubbleView->TextColor() : textColor;
}
