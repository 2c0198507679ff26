/*
 * Keeps a tree of views in step with a matching tree of Qt widgets and turns Qt's events into
 * calls of the views' hooks. For mouse and key events the widget lends the window a current
 * message just while the hook runs. Painting lends the view a painter for the length of Draw;
 * drawing calls go to that painter, or into a picture while one is being recorded. Adding or
 * removing a child relinks the widgets first and then passes the window down the subtree. A size
 * change travels from a view to its children by their resizing rules, and FrameResized runs after
 * that.
 */
#include "View.h"

#include <cstdio>
#include <cstring>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QUrl>

#include "Font.h"
#include "KeyMap.h"
#include "Pointer.h"
#include "Message.h"
#include "Window.h"

namespace {

// The Qt widget of a plain BView: paints through the view and hands mouse,
// key and drop events to its hooks.
class ViewWidget : public QWidget {
public:
    explicit ViewWidget(BView *view) : view(view) {
        // Without tracking, Qt reports moves only while a button is held, and MouseMoved would
        // miss plain hovering.
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        // Qt need not clear the background first, because paintWidget fills the whole widget with
        // the view colour on each paint.
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    bool event(QEvent *event) override {
        // Tab reaches the view's KeyDown instead of moving the focus; the view
        // decides what it does.
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                keyPressEvent(key);
                // Returning here keeps the event from QWidget::event, which is where Qt would use
                // Tab to move the focus.
                return true;
            }
        }
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        // Shapes cover whole pixels; text is smoothed like every other text
        // on the screen.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        view->paintWidget(painter, event->rect());
    }

    void mousePressEvent(QMouseEvent *event) override {
        deliverMouse(event, [this](BPoint where) { view->MouseDown(where); });
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        deliverMouse(event, [this](BPoint where) { view->MouseUp(where); });
    }
    // Qt sends the second press of a double click as this event in place of a press, so passing it
    // on gives the view a MouseDown for each click.
    void mouseDoubleClickEvent(QMouseEvent *event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent *event) override {
        deliverMouse(event, [this](BPoint where) {
            // While a button is held, Qt keeps sending moves to the widget where the press began,
            // so positions may lie outside it. In a widget 100 wide, x = 99.5 is inside and x =
            // 100 is outside.
            bool inside = where.x >= 0 && where.y >= 0 && where.x < width() && where.y < height();
            view->MouseMoved(where, inside ? B_INSIDE_VIEW : B_OUTSIDE_VIEW, nullptr);
        });
    }
    void enterEvent(QEnterEvent *event) override {
        BPoint where = from_qpointf(event->position());
        // Sets the mouse state so that GetMouse inside the hook agrees with `where`. Unlike in
        // deliverMouse, the window gets no current message here.
        view->setMouseEvent(where, buttons_from_qt(QGuiApplication::mouseButtons()));
        view->MouseMoved(where, B_ENTERED_VIEW, nullptr);
        view->clearMouseEvent();
    }
    void leaveEvent(QEvent *) override {
        // A leave event carries no position, so the pointer's present place is asked for and
        // turned into the view's coordinates.
        BPoint where = from_qpointf(mapFromGlobal(pointer_position()));
        view->setMouseEvent(where, buttons_from_qt(QGuiApplication::mouseButtons()));
        view->MouseMoved(where, B_EXITED_VIEW, nullptr);
        view->clearMouseEvent();
    }

    void keyPressEvent(QKeyEvent *event) override { deliverKey(event, true); }
    void keyReleaseEvent(QKeyEvent *event) override {
        // Qt repeats a held key as release and press pairs; a held key is one
        // press until it is really let go.
        if (event->isAutoRepeat()) return;
        deliverKey(event, false);
    }

    void dragEnterEvent(QDragEnterEvent *event) override {
        // Qt delivers the drop only to a widget that accepted the drag, so drags without URLs are
        // turned away here and never reach dropEvent.
        if (event->mimeData()->hasUrls()) event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent *event) override {
        if (event->mimeData()->hasUrls()) event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override {
        BMessage message(B_SIMPLE_DATA);
        for (const QUrl &url : event->mimeData()->urls()) {
            // URLs that name no local file are skipped. The message is still delivered when none
            // is left, so a receiver must cope with one that has no "refs".
            if (!url.isLocalFile()) continue;
            QByteArray path = QFileInfo(url.toLocalFile()).absoluteFilePath().toUtf8();
            message.AddRef("refs", std::string(path.constData(), size_t(path.size())));
        }
        message.AddPoint("_drop_point_", from_qpointf(event->position()));
        event->acceptProposedAction();
        view->MessageReceived(&message);
    }

private:
    template <typename Hook>
    void deliverMouse(QMouseEvent *event, Hook hook) {
        BPoint where = from_qpointf(event->position());
        BMessage message(B_MOUSE_MOVED);
        message.AddPoint("where", where);
        // On a release Qt's buttons() no longer includes the button just let go: releasing the
        // only held button gives MouseUp a state with none pressed.
        message.AddInt32("buttons", int32(buttons_from_qt(event->buttons())));
        message.AddInt32("modifiers", int32(modifiers_from_qt(event->modifiers())));
        BWindow *window = view->Window();
        // The message lives on this stack frame, so the window's pointer to it must be reset
        // before returning; a hook that needs it later has to copy it.
        if (window) window->setCurrentMessage(&message);
        view->setMouseEvent(where, buttons_from_qt(event->buttons()));
        hook(where);
        view->clearMouseEvent();
        if (window) window->setCurrentMessage(nullptr);
        event->accept();
    }

    void deliverKey(QKeyEvent *event, bool down) {
        KeyStroke stroke;
        if (!key_stroke_from_qt(event, &stroke)) {
            // An ignored key event is offered by Qt to the parent widget next, so a key with no
            // stroke of its own can still be handled further up.
            event->ignore();
            return;
        }
        BMessage message(down ? B_KEY_DOWN : B_KEY_UP);
        message.AddString("bytes", stroke.bytes);
        message.AddInt32("key", stroke.key);
        message.AddInt32("modifiers", int32(stroke.modifiers));
        BWindow *window = view->Window();
        if (window) window->setCurrentMessage(&message);
        if (down)
            view->KeyDown(stroke.bytes.c_str(), int32(stroke.bytes.size()));
        else
            view->KeyUp(stroke.bytes.c_str(), int32(stroke.bytes.size()));
        if (window) window->setCurrentMessage(nullptr);
        event->accept();
    }

    // Not owned: the view deletes this widget in its destructor.
    BView *view;
};

}  // namespace

std::string color_text(rgb_color color) {
    char buffer[32];
    snprintf(buffer, sizeof buffer, "%d,%d,%d", color.red, color.green, color.blue);
    return buffer;
}

// %g drops trailing zeros and keeps six significant digits, so a rectangle reads like
// "0,0,99.5,20".
std::string rect_text(BRect rect) {
    char buffer[96];
    snprintf(buffer, sizeof buffer, "%g,%g,%g,%g", double(rect.left), double(rect.top),
             double(rect.right), double(rect.bottom));
    return buffer;
}

BView::BView(BRect frame, const char *name, uint32 resizingMode, uint32 flags)
    : name(name ? name : ""), frame(frame), resizingMode(resizingMode), flags(flags) {
    setUp(new ViewWidget(this));
}

// Takes over ownWidget, which the destructor deletes. Nothing here ties that widget's events to
// the hooks: painting, mouse and keys reach the view only as far as the widget itself passes them
// on.
BView::BView(BRect frame, const char *name, uint32 resizingMode, uint32 flags, QWidget *ownWidget)
    : name(name ? name : ""), frame(frame), resizingMode(resizingMode), flags(flags) {
    setUp(ownWidget);
}

void BView::setUp(QWidget *ownWidget) {
    widget = ownWidget;
    // The widget has not been placed under a parent view yet, and Qt would show a visible widget
    // without a parent as a window of its own. AddChild makes it visible later. be_plain_font must
    // exist before the first view is made.
    widget->hide();
    state.font = be_plain_font->Font();
    applyGeometry();
}

BView::~BView() {
    // Children go first, while their widgets are still ours to delete.
    while (!children.empty()) delete children.back();
    // Leaving the parent calls DetachedFromWindow if the view is attached, but the subclass part
    // is already destroyed, so a subclass's override does not run. A subclass that needs it on
    // deletion must call RemoveSelf in its own destructor.
    if (parent)
        parent->RemoveChild(this);
    else if (window)
        window->RemoveChild(this);
    delete widget.data();
}

BView *BView::ChildAt(int32 index) const {
    if (index < 0 || size_t(index) >= children.size()) return nullptr;
    return children[size_t(index)];
}

void BView::AddChild(BView *child) {
    if (!child || child == this) return;
    // A view has one place at a time. Adding a child that is already here moves it to the end of
    // the list.
    child->RemoveSelf();
    child->parent = this;
    children.push_back(child);
    // Qt's setParent hides the widget and moves it to the new parent's origin, so geometry and
    // visibility have to be set again afterwards.
    child->widget->setParent(widget);
    child->applyGeometry();
    child->widget->setVisible(!child->hidden);
    if (window) child->attachTo(window);
}

// Does not delete the child: the caller owns it from here on. Answers false when the view is no
// direct child of this one.
bool BView::RemoveChild(BView *child) {
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (*it != child) continue;
        children.erase(it);
        child->parent = nullptr;
        if (child->widget) {
            child->widget->hide();
            child->widget->setParent(nullptr);
        }
        child->attachTo(nullptr);
        return true;
    }
    return false;
}

bool BView::RemoveSelf() {
    if (parent) return parent->RemoveChild(this);
    if (window) return window->RemoveChild(this);
    return false;
}

void BView::attachTo(BWindow *newWindow) {
    // Also keeps the hook from running twice: a child added inside AttachedToWindow is attached at
    // once by AddChild, and the loop below then finds it already in the window.
    if (window == newWindow) return;
    bool wasAttached = window != nullptr;
    // Runs while `window` still names the old window, so the hook can reach it. A move from one
    // window to another runs both hooks in this one call, the view's own before its children's.
    if (wasAttached) DetachedFromWindow();
    window = newWindow;
    if (window) AttachedToWindow();
    for (BView *child : children) child->attachTo(newWindow);
}

// Searches depth first, starting with this view itself, so of several views with one name the
// first in child order is found.
BView *BView::FindView(const char *wanted) const {
    if (!wanted) return nullptr;
    if (name == wanted) return const_cast<BView *>(this);
    for (BView *child : children) {
        if (BView *found = child->FindView(wanted)) return found;
    }
    return nullptr;
}

// Walks up from the given view; a view contains itself, and null is contained in none.
bool BView::Contains(const BView *view) const {
    for (; view; view = view->parent) {
        if (view == this) return true;
    }
    return false;
}

void BView::applyGeometry() {
    if (widget) widget->setGeometry(to_qrect(frame));
}

void BView::MoveTo(float x, float y) {
    frame.OffsetTo(x, y);
    applyGeometry();
}

void BView::ResizeTo(float width, float height) {
    float dw = width - frame.Width();
    float dh = height - frame.Height();
    if (dw == 0 && dh == 0) return;
    // Width() is right minus left: a frame from 10 to 110 resized to width 150 ends at 160, and
    // the children are told of a growth of 50.
    frame.right = frame.left + width;
    frame.bottom = frame.top + height;
    applyGeometry();
    childrenFollow(dw, dh);
    layoutOwnWidgets();
    if (flags & B_FRAME_EVENTS) FrameResized(frame.Width(), frame.Height());
}

// One axis of a resizing rule: the new near and far edges when the parent
// grows by `delta` along it.
static void follow(uint32 rule, float delta, float *nearEdge, float *farEdge, uint32 right,
                   uint32 both, uint32 center) {
    // With delta 20, a view from 10 to 50 becomes 30 to 70 when following right, 10 to 70 when
    // following both edges, and 20 to 60 when centred. Any other rule leaves the edges alone.
    if (rule == right) {
        *nearEdge += delta;
        *farEdge += delta;
    } else if (rule == both) {
        *farEdge += delta;
    } else if (rule == center) {
        *nearEdge += delta / 2;
        *farEdge += delta / 2;
    }
}

void BView::parentResized(float dw, float dh) {
    BRect old = frame;
    follow(resizingMode & kFollowHorizontalMask, dw, &frame.left, &frame.right, B_FOLLOW_RIGHT,
           B_FOLLOW_LEFT_RIGHT, B_FOLLOW_H_CENTER);
    follow(resizingMode & kFollowVerticalMask, dh, &frame.top, &frame.bottom, B_FOLLOW_BOTTOM,
           B_FOLLOW_TOP_BOTTOM, B_FOLLOW_V_CENTER);
    if (frame == old) return;
    applyGeometry();
    float cw = frame.Width() - old.Width();
    float ch = frame.Height() - old.Height();
    // A view that only moved passes nothing on, because its children's frames are relative to it.
    if (cw != 0 || ch != 0) {
        childrenFollow(cw, ch);
        layoutOwnWidgets();
        if (flags & B_FRAME_EVENTS) FrameResized(frame.Width(), frame.Height());
    }
}

void BView::childrenFollow(float dw, float dh) {
    for (BView *child : children) child->parentResized(dw, dh);
}

void BView::Show() {
    hidden = false;
    // Outside any parent or window only the flag changes, and AddChild reads it later; showing the
    // widget now would open it as a separate window.
    if (parent || window) widget->show();
}

void BView::Hide() {
    hidden = true;
    widget->hide();
}

void BView::SetViewColor(rgb_color color) {
    viewColor = color;
    Invalidate();
}

void BView::SetHighColor(rgb_color color) {
    // A colour set during recording becomes a step of the picture and leaves the view's own state
    // as it was, so the earlier colour is in force again after EndPicture.
    if (recording) {
        recording->Append(BPicture::Step::colorChange(BPicture::Step::kHigh, color));
        return;
    }
    state.high = color;
}

void BView::SetLowColor(rgb_color color) {
    if (recording) {
        recording->Append(BPicture::Step::colorChange(BPicture::Step::kLow, color));
        return;
    }
    state.low = color;
}

// Recordings do not nest: a second call simply redirects drawing to the new picture. The picture
// stays the caller's, and must outlive the recording.
void BView::BeginPicture(BPicture *picture) {
    if (!picture) return;
    picture->MakeEmpty();
    recording = picture;
}

void BView::AppendToPicture(BPicture *picture) {
    if (picture) recording = picture;
}

BPicture *BView::EndPicture() {
    BPicture *picture = recording;
    recording = nullptr;
    return picture;
}

// Recording wins over painting, so drawing inside Draw stays off the screen while a picture is
// open. With neither a picture nor a painter the operation is dropped and the answer is false.
bool BView::Record(BPicture::Operation operation) {
    if (recording) {
        recording->Append(std::move(operation));
        return true;
    }
    if (painter) {
        BPicture::Player player{*painter, state};
        operation.run(player);
        return true;
    }
    return false;
}

bool BView::Record(const BPicture::Step &step) {
    if (recording) {
        recording->Append(step);
        return true;
    }
    if (painter) {
        BPicture::Player player{*painter, state};
        play_step(step, player);
        return true;
    }
    return false;
}

void BView::DrawPicture(const BPicture *picture) {
    if (!picture) return;
    if (recording) {
        // Replaying into a recording copies the operations.
        for (int32 i = 0; i < picture->CountOperations(); i++) recording->AppendFrom(*picture, i);
        return;
    }
    if (!painter) return;
    // Save and restore keep the painter settings changed by the picture from reaching whatever
    // Draw paints next.
    painter->save();
    BPicture::Player player{*painter, state};
    picture->Play(player);
    painter->restore();
}

void BView::Invalidate() {
    // Only asks for a repaint; Qt merges several requests and calls paintEvent later from the
    // event loop.
    if (widget) widget->update();
}

void BView::MakeFocus(bool focus) {
    if (!widget) return;
    if (focus) {
        widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The focus sits on the widget that takes the keys for this one (a
    // text control's field), and stays its window's focus while the window
    // is not active: that widget gives it up. The window then holds the focus
    // itself, so that no view has it, also once the window becomes active
    // (Qt would hand it to the first widget that takes it).
    QWidget *holder = widget;
    while (holder->focusProxy()) holder = holder->focusProxy();
    QWidget *top = holder->window();
    // hasFocus() is false in an inactive window, so the window's remembered focus widget is
    // checked as well. If another widget holds the focus, it is left there.
    if (!holder->hasFocus() && top->focusWidget() != holder) return;
    holder->clearFocus();
    if (top != holder) top->setFocus(Qt::OtherFocusReason);
}

bool BView::IsFocus() const {
    // Qt counts a focus proxy here too, so a view whose inner field has the keys answers true; in
    // an inactive window the answer is false.
    return widget && widget->hasFocus();
}

void BView::GetMouse(BPoint *where, uint32 *buttons, bool) {
    // During a mouse hook the event's own position and buttons are answered, since the real
    // pointer may have moved on while the event waited. Either pointer may be null.
    if (mouseEventActive) {
        if (where) *where = mouseWhere;
        if (buttons) *buttons = mouseButtons;
        return;
    }
    if (where) *where = from_qpointf(widget->mapFromGlobal(pointer_position()));
    if (buttons) *buttons = buttons_from_qt(QGuiApplication::mouseButtons());
}

void BView::setMouseEvent(BPoint where, uint32 buttons) {
    mouseEventActive = true;
    mouseWhere = where;
    mouseButtons = buttons;
}

void BView::SetAcceptsDrops(bool accepts) {
    if (widget) widget->setAcceptDrops(accepts);
}

void BView::paintWidget(QPainter &activePainter, const QRect &area) {
    activePainter.fillRect(widget->rect(), QColor(viewColor.red, viewColor.green, viewColor.blue));
    // Valid only during Draw: the painter belongs to paintEvent's stack frame, and the null
    // afterwards is how Record and DrawPicture know that no painting is going on.
    painter = &activePainter;
    Draw(from_qrect(area));
    painter = nullptr;
}

// The empty hooks here and below do nothing, so an override need not call them; KeyDown is
// different, as it handles Tab.
void BView::Draw(BRect) {}
void BView::MouseDown(BPoint) {}
void BView::MouseUp(BPoint) {}
void BView::MouseMoved(BPoint, uint32, const BMessage *) {}

void BView::KeyDown(const char *bytes, int32 numBytes) {
    // Tab moves the focus on to the next view that takes it.
    if (numBytes == 1 && bytes[0] == B_TAB && widget && widget->window()) {
        QWidget *next = widget->nextInFocusChain();
        // Qt's focus chain is a ring, so a widget alone in it finds itself as the next one.
        if (next && next != widget) next->setFocus(Qt::TabFocusReason);
    }
}

void BView::KeyUp(const char *, int32) {}
void BView::MessageReceived(BMessage *) {}
void BView::AttachedToWindow() {}
void BView::DetachedFromWindow() {}
void BView::FrameResized(float, float) {}

std::string BView::Describe() const {
    std::string text = std::string(ClassName()) + " \"" + name + "\" frame=" + rect_text(frame) +
                       " mode=" + resizing_mode_name(resizingMode) +
                       " flags=" + view_flags_name(flags) + " view=" + color_text(viewColor) +
                       " high=" + color_text(state.high) + " low=" + color_text(state.low);
    // Tells of the view's own flag only: a view inside a hidden parent is not marked.
    if (hidden) text += " hidden";
    return text;
}
