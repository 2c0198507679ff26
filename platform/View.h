// A view: a rectangle of a window with its own tree of child views.
//
// Each BView owns one Qt widget (Widget()), a child of its parent view's
// widget, and keeps what Qt does not:
// - its own list of children in creation order, which FindView and every
//   search walk (Qt's child lists also hold Qt's inner widgets and have no
//   defined order);
// - its frame in float coordinates of the parent, right and bottom edges
//   included (Rect.h); the Qt geometry is derived from it;
// - its resizing mode, carried out by our own engine: when a view's size
//   changes, each child moves or stretches by its B_FOLLOW_* rule, on floats;
// - its view colour (painted behind everything), high and low colours and
//   drawing font (kept apart from QWidget::font, which Qt hands on to
//   children);
// - picture recording: between BeginPicture/AppendToPicture and EndPicture the
//   drawing calls become operations of a BPicture (Picture.h), which
//   DrawPicture replays.
//
// A plain BView paints its view colour and calls Draw; mouse, key and drop
// events arrive at the hooks below. Subclasses that show a Qt control of their
// own pass that widget to the protected constructor and handle its events
// themselves.
//
// Views added to a window directly have no Parent(); Window() is the window
// that holds a view, or null while it is in none.
#pragma once

#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "InterfaceDefs.h"
#include "Picture.h"
#include "Rect.h"

class BMessage;
class BWindow;
class QPainter;

class BView {
public:
    BView(BRect frame, const char *name, uint32 resizingMode, uint32 flags);
    virtual ~BView();

    BView(const BView &) = delete;
    BView &operator=(const BView &) = delete;

    // Name and kind.
    const char *Name() const { return name.c_str(); }
    void SetName(const char *newName) { name = newName ? newName : ""; }
    virtual const char *ClassName() const { return "BView"; }

    // The tree. AddChild appends; a child removed is hidden and kept by the
    // caller. FindView answers this view or the first view of its subtree
    // with the name, depth first in creation order.
    void AddChild(BView *child);
    bool RemoveChild(BView *child);
    bool RemoveSelf();
    BView *Parent() const { return parent; }
    BWindow *Window() const { return window; }
    int32 CountChildren() const { return int32(children.size()); }
    BView *ChildAt(int32 index) const;
    BView *FindView(const char *name) const;
    // True when `view` is this view or lies inside it.
    bool Contains(const BView *view) const;

    // Geometry, in the parent's coordinates; Bounds() is the frame moved to 0,0.
    BRect Frame() const { return frame; }
    BRect Bounds() const { return BRect(0, 0, frame.Width(), frame.Height()); }
    void MoveTo(float x, float y);
    void MoveBy(float dx, float dy) { MoveTo(frame.left + dx, frame.top + dy); }
    void ResizeTo(float width, float height);
    void ResizeBy(float dw, float dh) { ResizeTo(frame.Width() + dw, frame.Height() + dh); }
    uint32 ResizingMode() const { return resizingMode; }
    void SetResizingMode(uint32 mode) { resizingMode = mode; }
    uint32 Flags() const { return flags; }
    virtual void SetFlags(uint32 newFlags) { flags = newFlags; }

    void Show();
    void Hide();
    bool IsHidden() const { return hidden; }

    // Colours and font.
    void SetViewColor(rgb_color color);
    void SetViewColor(uint8 red, uint8 green, uint8 blue) { SetViewColor(make_color(red, green, blue)); }
    rgb_color ViewColor() const { return viewColor; }
    void SetHighColor(rgb_color color);
    void SetHighColor(uint8 red, uint8 green, uint8 blue) { SetHighColor(make_color(red, green, blue)); }
    rgb_color HighColor() const { return state.high; }
    void SetLowColor(rgb_color color);
    void SetLowColor(uint8 red, uint8 green, uint8 blue) { SetLowColor(make_color(red, green, blue)); }
    rgb_color LowColor() const { return state.low; }
    void SetFont(const QFont &font) { state.font = font; }
    const QFont &Font() const { return state.font; }
    const DrawingState &State() const { return state; }

    // Recording. BeginPicture empties the picture, AppendToPicture keeps what
    // it holds; EndPicture stops and answers the picture.
    void BeginPicture(BPicture *picture);
    void AppendToPicture(BPicture *picture);
    BPicture *EndPicture();
    bool IsRecording() const { return recording != nullptr; }
    // Records `operation` while recording; during Draw runs it at once on the
    // view's painter. Answers false when neither applies (nothing drawn).
    bool Record(BPicture::Operation operation);
    bool Record(const BPicture::Step &step);
    // Replays a picture (in Draw, or into the picture being recorded).
    void DrawPicture(const BPicture *picture);

    void Invalidate();

    // Keyboard focus and the pointer.
    void MakeFocus(bool focus = true);
    bool IsFocus() const;
    // The pointer position in view coordinates and the buttons held: those of
    // the mouse event being handled, else the pointer's current state.
    void GetMouse(BPoint *where, uint32 *buttons, bool checkQueue = true);

    // Qt delivers drops only to widgets that ask for them; a view that takes
    // no drops lets them go to its parent.
    void SetAcceptsDrops(bool accepts);

    // Hooks.
    virtual void Draw(BRect updateRect);
    virtual void MouseDown(BPoint where);
    virtual void MouseUp(BPoint where);
    virtual void MouseMoved(BPoint where, uint32 transit, const BMessage *dragMessage);
    virtual void KeyDown(const char *bytes, int32 numBytes);
    virtual void KeyUp(const char *bytes, int32 numBytes);
    virtual void MessageReceived(BMessage *message);
    virtual void AttachedToWindow();
    virtual void DetachedFromWindow();
    virtual void FrameResized(float width, float height);

    // One line about the view for the test agent: class, name, frame, mode,
    // flags, colours. Subclasses add their own state.
    virtual std::string Describe() const;

    QWidget *Widget() const { return widget; }

    // The layer's event plumbing (ViewWidget, BWindow); not for GUI code.
    void paintWidget(QPainter &painter, const QRect &area);
    void setMouseEvent(BPoint where, uint32 buttons);
    void clearMouseEvent() { mouseEventActive = false; }
    void parentResized(float dw, float dh);
    void attachTo(BWindow *newWindow);

protected:
    // For subclasses that bring a Qt widget of their own; the view owns it.
    BView(BRect frame, const char *name, uint32 resizingMode, uint32 flags, QWidget *ownWidget);

    // The painter while Draw runs, else null.
    QPainter *Painter() const { return painter; }
    // Called after the view's size changed, before FrameResized, for
    // subclasses that place Qt widgets of their own.
    virtual void layoutOwnWidgets() {}

private:
    void setUp(QWidget *ownWidget);
    void applyGeometry();
    void childrenFollow(float dw, float dh);

    std::string name;
    BRect frame;
    uint32 resizingMode;
    uint32 flags;
    bool hidden = false;
    BView *parent = nullptr;
    BWindow *window = nullptr;
    std::vector<BView *> children;

    rgb_color viewColor = make_color(255, 255, 255);
    DrawingState state;
    BPicture *recording = nullptr;
    QPainter *painter = nullptr;

    bool mouseEventActive = false;
    BPoint mouseWhere;
    uint32 mouseButtons = 0;

    QPointer<QWidget> widget;
};

// Text of a colour for dumps: "216,216,216".
std::string color_text(rgb_color color);
// Text of a rectangle for dumps: "10,20,110,220" (numbers as %g).
std::string rect_text(BRect rect);
