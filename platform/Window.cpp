#include "Window.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWindow>

#ifdef QEL_HAVE_XCB
#include <cstdlib>

#include <xcb/xcb.h>
#endif

#include "Application.h"
#include "Pointer.h"
#include "View.h"

namespace {

// The top-level widget: reports size and position changes and close
// requests to its window.
//
// A window system's window that has been shown once is never shown again:
// showing the widget again (after a hide, or after new flags, which hide
// it) gives it a new one. A window manager takes a hidden window back
// (withdraws it) in its own time, after the program's requests; the same
// window mapped again before it is done with that can be lost on the way
// and stay unmapped for good, which happened to windows whose look was set
// right after they were opened. A new window is one the manager has never
// seen, so it takes it as any other new window. Windows that bypass the
// window manager (tooltips) keep theirs.
class WindowWidget : public QWidget {
public:
    // Whether the window manager is asked for a border and nothing else (no
    // title bar), which no combination of Qt's window flags asks for.
    bool borderOnly = false;

    explicit WindowWidget(BWindow *window) : window(window) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setFocusPolicy(Qt::NoFocus);
    }

    // Shows the widget, on a new window system's window where its old one
    // has been shown before.
    void showOnFreshWindow() {
        if (isVisible()) return;
        if (shownBefore && !bypassesWindowManager()) {
            // The widget keeps its Qt window, which show() gives a new
            // window system's window, with the flags and geometry the
            // widget holds now.
            if (QWindow *handle = windowHandle()) handle->destroy();
        }
        shownBefore = false;
        bool border = borderOnly && !bypassesWindowManager();
        if (border) {
            // On the new window, before the manager first sees it mapped.
            winId();
            askForBorderOnly();
        }
        show();
        // Again, in case Qt wrote its own hints while showing it.
        if (border) askForBorderOnly();
    }

protected:
    void showEvent(QShowEvent *event) override {
        shownBefore = true;
        QWidget::showEvent(event);
    }
    void resizeEvent(QResizeEvent *event) override {
        window->widgetResized(event->size().width(), event->size().height());
    }
    void moveEvent(QMoveEvent *) override {
        QRect content = geometry();
        window->widgetMoved(content.x(), content.y());
    }
    void changeEvent(QEvent *event) override {
        if (event->type() == QEvent::ActivationChange && isActiveWindow() && be_app)
            be_app->windowActivated(window);
        QWidget::changeEvent(event);
    }
    void closeEvent(QCloseEvent *event) override {
        // The window decides later, outside Qt's event handling, whether it
        // goes; Qt must not hide it meanwhile.
        event->ignore();
        window->closeRequested();
    }

private:
    // Qt turns a customised frame without a title bar into a window without
    // any decoration. The window manager is told instead, in the Motif hints
    // that Qt writes itself otherwise, to draw the border alone. Only on X;
    // elsewhere the window keeps what Qt's flags give.
    void askForBorderOnly() {
#ifdef QEL_HAVE_XCB
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QWindow *handle = windowHandle();
        if (!x11 || !handle) return;
        xcb_connection_t *connection = x11->connection();
        if (!connection) return;
        // The atom's number is the server's for as long as it runs: asked
        // for once.
        static const xcb_atom_t atom = [connection] {
            static const char name[] = "_MOTIF_WM_HINTS";
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
            xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            free(reply);
            return found;
        }();
        if (atom == XCB_ATOM_NONE) return;
        // flags (decorations given), functions, decorations (border),
        // input mode, status
        const uint32_t hints[5] = {1u << 1, 0, 1u << 1, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(handle->winId()),
                            atom, atom, 32, 5, hints);
        xcb_flush(connection);
#endif
    }

    bool bypassesWindowManager() const {
        Qt::WindowType type = windowType();
        return type == Qt::ToolTip || type == Qt::Popup ||
               windowFlags().testFlag(Qt::BypassWindowManagerHint);
    }

    BWindow *window;
    // The current window system's window has been shown.
    bool shownBefore = false;
};

WindowWidget *windowWidget(QWidget *widget) {
    return static_cast<WindowWidget *>(widget);
}

// Whether a window manager looks after the windows.
bool hasWindowManager() { return on_real_display(); }

// Pixels of a window edge length Width(): Width() + 1, within what Qt takes.
int pixelLength(float length) {
    // A Width() of 99 gives 100 pixels, and 0 still gives 1. The upper bound matters for the
    // largest size limit: 16777215 + 1 is one more than QWIDGETSIZE_MAX.
    int32 pixels = pixel_from_coordinate(length) + 1;
    return std::clamp(pixels, 1, int(QWIDGETSIZE_MAX));
}

}  // namespace

BWindow::BWindow(BRect frame, const char *title, window_look look, window_feel feel, uint32 flags,
                 uint32)
    : title(title ? title : ""), frame(frame), look(look), feel(feel), flags(flags) {
    widget = new WindowWidget(this);
    widget->setWindowTitle(QString::fromUtf8(this->title.c_str()));
    // The position is held to whole pixels that Qt can take, and a size
    // outside the limits is brought within them, as ResizeTo does.
    float width = std::clamp(frame.Width(), minWidth, maxWidth);
    float height = std::clamp(frame.Height(), minHeight, maxHeight);
    // std::clamp hands NaN back unchanged, because its comparisons with NaN are false, so a NaN
    // size is replaced here.
    if (std::isnan(width)) width = minWidth;
    if (std::isnan(height)) height = minHeight;
    this->frame.left = float(pixel_from_coordinate(frame.left));
    this->frame.top = float(pixel_from_coordinate(frame.top));
    this->frame.right = this->frame.left + width;
    this->frame.bottom = this->frame.top + height;
    applyHints();
    applySizeConstraints();
    widget->setGeometry(to_qrect(this->frame));
    if (be_app) be_app->addWindow(this);
}

// The views go first, while their parent widget still exists, because Qt deletes child widgets
// along with their parent. The loop relies on the deletion of a view taking it out of children.
// widget is a QPointer, so data() is null if the widget is already gone, and deleting null does
// nothing.
BWindow::~BWindow() {
    if (be_app) be_app->removeWindow(this);
    while (!children.empty()) delete children.back();
    delete widget.data();
}

void BWindow::Show() {
    if (!hidden) return;
    hidden = false;
    widget->setGeometry(to_qrect(frame));
    windowWidget(widget)->showOnFreshWindow();
    if (!(flags & B_AVOID_FOCUS)) widget->activateWindow();
}

void BWindow::Hide() {
    if (hidden) return;
    hidden = true;
    bool wasActive = widget->isActiveWindow();
    widget->hide();
    if (wasActive) handOnActivation();
}

void BWindow::handOnActivation() {
    if (hasWindowManager() || !be_app) return;
    // As a window manager does when the active window goes.
    if (BWindow *next = be_app->nextActiveWindow(this)) next->Activate();
}

void hand_on_activation(QWidget *gone) {
    if (hasWindowManager() || !be_app) return;
    QWidget *active = QApplication::activeWindow();
    if (active && active != gone) return;
    if (BWindow *next = be_app->nextActiveWindow(nullptr)) next->Activate();
}

void BWindow::Activate(bool active) {
    if (active && !hidden) {
        widget->raise();
        widget->activateWindow();
    }
}

bool BWindow::IsActive() const {
    return widget->isActiveWindow();
}

void BWindow::Quit() {
    bool wasActive = !hidden && widget->isActiveWindow();
    widget->hide();
    hidden = true;
    if (wasActive) handOnActivation();
    delete this;
}

bool BWindow::QuitRequested() {
    return true;
}

void BWindow::MessageReceived(BMessage *) {}

// The copy lives in this call, so CurrentMessage() may point to it only while MessageReceived
// runs. Keeping the outer pointer lets a handler post another message: when the inner call
// returns, the outer message is the current one again.
void BWindow::PostMessage(const BMessage &message) {
    BMessage copy = message;
    BMessage *outer = currentMessage;
    currentMessage = &copy;
    MessageReceived(&copy);
    currentMessage = outer;
}

// The widget is the context object of the queued call: if it is destroyed before the call is due,
// for example because an earlier request has already quit the window, Qt drops the call and the
// captured pointer is not used.
void BWindow::closeRequested() {
    QMetaObject::invokeMethod(
        widget.data(),
        [this] {
            if (QuitRequested()) Quit();
        },
        Qt::QueuedConnection);
}

// The view leaves its old place before it is listed here. setParent() hides a widget in Qt, so the
// visibility is set again afterwards from the view's own state.
void BWindow::AddChild(BView *view) {
    if (!view) return;
    view->RemoveSelf();
    children.push_back(view);
    view->Widget()->setParent(widget);
    view->Widget()->setGeometry(to_qrect(view->Frame()));
    view->Widget()->setVisible(!view->IsHidden());
    view->attachTo(this);
}

bool BWindow::RemoveChild(BView *view) {
    auto it = std::find(children.begin(), children.end(), view);
    if (it == children.end()) return false;
    children.erase(it);
    // A Qt widget without a parent is a top-level window, so it is hidden before it is cut loose.
    // The view itself is not deleted; it now belongs to the caller.
    if (view->Widget()) {
        view->Widget()->hide();
        view->Widget()->setParent(nullptr);
    }
    view->attachTo(nullptr);
    return true;
}

BView *BWindow::ChildAt(int32 index) const {
    if (index < 0 || size_t(index) >= children.size()) return nullptr;
    return children[size_t(index)];
}

BView *BWindow::FindView(const char *name) const {
    for (BView *child : children) {
        if (BView *found = child->FindView(name)) return found;
    }
    return nullptr;
}

void BWindow::layoutChildren(float dw, float dh) {
    if (dw == 0 && dh == 0) return;
    for (BView *child : children) child->parentResized(dw, dh);
}

void BWindow::MoveTo(float x, float y) {
    if (std::isnan(x) || std::isnan(y)) return;
    frame.OffsetTo(float(pixel_from_coordinate(x)), float(pixel_from_coordinate(y)));
    widget->setGeometry(to_qrect(frame));
}

void BWindow::ResizeTo(float width, float height) {
    if (std::isnan(width) || std::isnan(height)) return;
    // The inner max keeps the bounds in order, as std::clamp requires; where the limits cross, the
    // minimum wins.
    width = std::clamp(width, minWidth, std::max(minWidth, maxWidth));
    height = std::clamp(height, minHeight, std::max(minHeight, maxHeight));
    float dw = width - frame.Width();
    float dh = height - frame.Height();
    frame.right = frame.left + width;
    frame.bottom = frame.top + height;
    // A fixed width or height is an equal minimum and maximum taken from the frame. They must be
    // renewed from the new frame before setGeometry, or Qt would hold the widget at its old size.
    applySizeConstraints();
    widget->setGeometry(to_qrect(frame));
    layoutChildren(dw, dh);
}

void BWindow::SetSizeLimits(float newMinWidth, float newMaxWidth, float newMinHeight,
                            float newMaxHeight) {
    // Limits that cross are stored as given and GetSizeLimits returns them so. With a minimum
    // width of 300 and a maximum of 200, ResizeTo makes the width 300, and both pixel limits
    // become 301.
    auto sane = [](float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 16777215.0f); };
    minWidth = sane(newMinWidth);
    maxWidth = sane(newMaxWidth);
    minHeight = sane(newMinHeight);
    maxHeight = sane(newMaxHeight);
    applySizeConstraints();
    // A window outside its new limits is brought within them.
    ResizeTo(frame.Width(), frame.Height());
}

void BWindow::GetSizeLimits(float *outMinWidth, float *outMaxWidth, float *outMinHeight,
                            float *outMaxHeight) const {
    if (outMinWidth) *outMinWidth = minWidth;
    if (outMaxWidth) *outMaxWidth = maxWidth;
    if (outMinHeight) *outMinHeight = minHeight;
    if (outMaxHeight) *outMaxHeight = maxHeight;
}

void BWindow::applySizeConstraints() {
    int qtMinWidth = pixelLength(minWidth);
    int qtMaxWidth = std::max(qtMinWidth, pixelLength(maxWidth));
    int qtMinHeight = pixelLength(minHeight);
    int qtMaxHeight = std::max(qtMinHeight, pixelLength(maxHeight));
    if (flags & B_NOT_H_RESIZABLE) qtMinWidth = qtMaxWidth = pixelLength(frame.Width());
    if (flags & B_NOT_V_RESIZABLE) qtMinHeight = qtMaxHeight = pixelLength(frame.Height());
    widget->setMinimumSize(qtMinWidth, qtMinHeight);
    widget->setMaximumSize(qtMaxWidth, qtMaxHeight);
}

// The sizes are in pixels, so the difference is added to the frame's edges. If a frame from 0 to
// 99, shown as 100 pixels, is dragged to 120, dw is 20 and the right edge becomes 119.
void BWindow::widgetResized(int width, int height) {
    QRect ours = to_qrect(frame);
    if (ours.width() == width && ours.height() == height) return;
    float dw = float(width - ours.width());
    float dh = float(height - ours.height());
    frame.right += dw;
    frame.bottom += dh;
    layoutChildren(dw, dh);
}

void BWindow::widgetMoved(int x, int y) {
    QRect ours = to_qrect(frame);
    if (ours.x() == x && ours.y() == y) return;
    frame.OffsetTo(float(x), float(y));
}

void BWindow::SetTitle(const char *newTitle) {
    title = newTitle ? newTitle : "";
    widget->setWindowTitle(QString::fromUtf8(title.c_str()));
}

status_t BWindow::SetLook(window_look newLook) {
    look = newLook;
    applyHints();
    return B_OK;
}

status_t BWindow::SetFeel(window_feel newFeel) {
    feel = newFeel;
    applyHints();
    return B_OK;
}

status_t BWindow::SetFlags(uint32 newFlags) {
    flags = newFlags;
    applyHints();
    // The flags against resizing are carried out by the size constraints, not by the hints.
    applySizeConstraints();
    return B_OK;
}

void BWindow::applyHints() {
    Qt::WindowFlags hints;
    bool titled = false;
    switch (look) {
    case B_FLOATING_WINDOW_LOOK:
        hints = Qt::Tool;
        titled = true;
        break;
    // A border without a title bar: Qt's flags ask for no decoration at
    // all, and the widget asks the window manager for the border itself.
    case B_MODAL_WINDOW_LOOK:
        hints = Qt::Dialog | Qt::CustomizeWindowHint;
        break;
    case B_BORDERED_WINDOW_LOOK:
        hints = Qt::Window | Qt::CustomizeWindowHint;
        break;
    case B_NO_BORDER_WINDOW_LOOK:
        hints = Qt::Window | Qt::FramelessWindowHint;
        break;
    default:
        hints = Qt::Window;
        titled = true;
        break;
    }
    if (titled && (flags & (B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE))) {
        hints |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (!(flags & B_NOT_CLOSABLE)) hints |= Qt::WindowCloseButtonHint;
        if (!(flags & B_NOT_ZOOMABLE)) hints |= Qt::WindowMaximizeButtonHint;
        if (!(flags & B_NOT_MINIMIZABLE)) hints |= Qt::WindowMinimizeButtonHint;
    }
    if (feel == B_FLOATING_APP_WINDOW_FEEL && look != B_FLOATING_WINDOW_LOOK)
        hints = (hints & ~Qt::WindowType_Mask) | Qt::Tool;
    if (feel == B_FLOATING_ALL_WINDOW_FEEL || feel == B_MODAL_ALL_WINDOW_FEEL)
        hints |= Qt::WindowStaysOnTopHint;
    if (flags & B_AVOID_FOCUS) hints |= Qt::WindowDoesNotAcceptFocus;
    windowWidget(widget)->borderOnly =
        (look == B_MODAL_WINDOW_LOOK || look == B_BORDERED_WINDOW_LOOK) &&
        !(hints & Qt::FramelessWindowHint) && hasWindowManager();
    Qt::WindowModality modality =
        (feel == B_MODAL_APP_WINDOW_FEEL || feel == B_MODAL_ALL_WINDOW_FEEL) ? Qt::ApplicationModal
                                                                             : Qt::NonModal;
    if (hints == widget->windowFlags() && modality == widget->windowModality()) return;
    // Changing the flags hides a window; a shown one is shown again.
    // The active one stays active.
    bool visible = widget->isVisible();
    bool wasActive = visible && widget->isActiveWindow();
    widget->setWindowFlags(hints);
    widget->setWindowModality(modality);
    widget->setGeometry(to_qrect(frame));
    if (!visible) return;
    windowWidget(widget)->showOnFreshWindow();
    if (wasActive) widget->activateWindow();
}

std::string BWindow::Describe() const {
    std::string text = std::string(ClassName()) + " title=\"" + title + "\" frame=" +
                       rect_text(frame) + " look=" + window_look_name(look) +
                       " feel=" + window_feel_name(feel) + " flags=" + window_flags_name(flags);
    char limits[128];
    snprintf(limits, sizeof limits, " limits=%g,%g,%g,%g", double(minWidth), double(maxWidth),
             double(minHeight), double(maxHeight));
    text += limits;
    text += hidden ? " hidden" : " shown";
    if (!updatesEnabled) text += " updates-off";
    return text;
}
