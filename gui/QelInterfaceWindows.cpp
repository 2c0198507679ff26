// Windows and containers: WINDOW OPEN, CLOSE, SET, SHOW, HIDE and GET, VIEW,
// VIEW REMOVE, BOXVIEW, TAB, TABVIEW and LAYOUT, and the colour form of DRAW
// SET.
//
// An id that names nothing, or a container of the wrong kind, makes an
// operation do nothing (WINDOW CLOSE answers 0, WINDOW GET -1).
#include <algorithm>
#include <cmath>

#include "Box.h"
#include "Placement.h"
#include "QelInterface.h"
#include "QelView.h"
#include "QelWindow.h"
#include "TabView.h"

namespace {

const rgb_color kGrey = make_color(216, 216, 216);
const rgb_color kBlack = make_color(0, 0, 0);

// Every drawing view starts with an empty picture.
void giveEmptyPicture(QelView *view) {
    view->BeginPicture(new BPicture);
    view->picture = view->EndPicture();
}

// Values outside 0 to 255 stop at the nearer end: 300 gives 255 and -5 gives 0, where the bare
// cast would wrap 300 round to 44.
uint8 clampComponent(int value) {
    return uint8(std::clamp(value, 0, 255));
}

// A float of a frame or a limit as WINDOW GET answers it.
int truncatedToInt(double value) {
    // NaN is sorted out first because it would pass through clamp unchanged, and converting it to
    // int is undefined. Fractions are cut towards zero, so 10.7 gives 10 and -2.7 gives -2.
    if (std::isnan(value)) return 0;
    return int(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

struct WordFlag {
    const char *word;
    uint32 flag;
};

const WordFlag kWindowFlags[] = {
    {"Not-Movable", B_NOT_MOVABLE},
    {"Not-Closable", B_NOT_CLOSABLE},
    {"Not-Zoomable", B_NOT_ZOOMABLE},
    {"Not-Minimizable", B_NOT_MINIMIZABLE},
    {"Not-H-Resizable", B_NOT_H_RESIZABLE},
    {"Not-V-Resizable", B_NOT_V_RESIZABLE},
    {"Accept-First-Click", B_WILL_ACCEPT_FIRST_CLICK},
    {"Avoid-Front", B_AVOID_FRONT},
    {"Avoid-Focus", B_AVOID_FOCUS},
    {"No-Workspace-Activation", B_NO_WORKSPACE_ACTIVATION},
};

const WordFlag kLooks[] = {
    {"Document", B_DOCUMENT_WINDOW_LOOK}, {"Titled", B_TITLED_WINDOW_LOOK},
    {"Floating", B_FLOATING_WINDOW_LOOK}, {"Modal", B_MODAL_WINDOW_LOOK},
    {"Bordered", B_BORDERED_WINDOW_LOOK}, {"No-Border", B_NO_BORDER_WINDOW_LOOK},
};

const WordFlag kFeels[] = {
    {"Normal", B_NORMAL_WINDOW_FEEL},
    {"Modal-App", B_MODAL_APP_WINDOW_FEEL},
    {"Modal-All", B_MODAL_ALL_WINDOW_FEEL},
    {"Floating-App", B_FLOATING_APP_WINDOW_FEEL},
    {"Floating-All", B_FLOATING_ALL_WINDOW_FEEL},
};

// The value of the first word of the table that the text holds.
template <size_t N>
bool firstWord(const char *text, const WordFlag (&table)[N], uint32 *value) {
    // Table order decides, not the order of the words in the text. Without a match *value stays
    // unset, so a caller may read it only after true.
    for (const WordFlag &entry : table) {
        if (has_word(text, entry.word)) {
            *value = entry.flag;
            return true;
        }
    }
    return false;
}

}  // namespace

QelWindow *QelInterface::WindowOf(const char *id) const {
    return placementFor(viewList, id).window;
}

// Only the first entry with the id counts: when that is a box or a tab container the answer is
// null, even if a drawing view with the same id was registered later. A view that is in no window
// is refused as well.
QelView *QelInterface::DrawingView(const char *id) const {
    int32 index = viewList->ViewNum(id);
    if (index < 0 || viewList->TypeAt(index) != TYPE_QELVIEW) return nullptr;
    BView *view = viewList->ItemAt(index);
    if (!view->Window()) return nullptr;
    return dynamic_cast<QelView *>(view);
}

// The window and its top view share one id, and it is the view that goes into the registry; the
// window is reached through it. The view fills the window and follows its size. The window lives
// until CloseWindow quits it.
QelWindow *QelInterface::OpenWindow(BRect frame, const char *id, const char *title) {
    QelWindow *window =
        new QelWindow(frame, title, id, B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL, 0);
    QelView *view = new QelView(window->Bounds(), id, B_FOLLOW_ALL, B_WILL_DRAW);
    window->AddChild(view);
    view->SetViewColor(kGrey);
    view->SetLowColor(kGrey);
    view->SetHighColor(kBlack);
    // Done once the view has its parent and its colours, as in View. The colour form of WindowSet
    // later reopens this picture to append to it, so a drawing view needs one from the start.
    giveEmptyPicture(view);
    viewList->AddView(id, view, TYPE_QELVIEW, view->pointerCell);
    window->SetSizeLimits(10, 3000, 10, 3000);
    window->Show();
    window->layout = QelWindow::kStandardLayout;
    return window;
}

void QelInterface::View(BRect frame, const char *id, const char *parentId) {
    Placement where = placementFor(viewList, parentId);
    if (!where) return;
    QelView *view = new QelView(frame, id, where.ResizingMode(kStandardMode),
                                B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW);
    view->SetViewColor(kGrey);
    view->SetLowColor(kGrey);
    view->SetHighColor(kBlack);
    where.parent->AddChild(view);
    giveEmptyPicture(view);
    viewList->AddView(id, view, TYPE_QELVIEW, view->pointerCell);
}

void QelInterface::BoxView(BRect frame, const char *id, const char *label, int lineType,
                           const char *parentId) {
    Placement where = placementFor(viewList, parentId);
    if (!where) return;
    // 0 means no border and 1 a plain one; every other number, negative ones included, gives the
    // fancy border.
    border_style border = lineType == 0 ? B_NO_BORDER : lineType == 1 ? B_PLAIN_BORDER : B_FANCY_BORDER;
    BBox *box = new BBox(frame, id, where.ResizingMode(kStandardMode),
                         B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW, border);
    box->SetLabel(label);
    where.parent->AddChild(box);
    // Registered without a pointer cell, so ReadPointer answers false for this id and DrawingView
    // does not accept it.
    viewList->AddView(id, box, TYPE_BOXVIEW);
}

void QelInterface::Tab(BRect frame, const char *id, const char *parentId) {
    Placement where = placementFor(viewList, parentId);
    if (!where) return;
    BTabView *tabView =
        new BTabView(frame, id, B_WIDTH_AS_USUAL, where.ResizingMode(kStandardMode),
                     B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW | B_NAVIGABLE_JUMP | B_FRAME_EVENTS |
                         B_NAVIGABLE);
    tabView->SetViewColor(kGrey);
    where.parent->AddChild(tabView);
    viewList->AddView(id, tabView, TYPE_TABVIEW);
}

void QelInterface::TabView(const char *pageId, const char *label, const char *tabId) {
    // The kind is checked before the cast, and only the first entry with the id is looked at. The
    // container must already be in a window.
    if (viewList->GetType(tabId) != TYPE_TABVIEW) return;
    BTabView *tabView = dynamic_cast<BTabView *>(viewList->GetView(tabId));
    if (!tabView || !tabView->Window()) return;
    // The page is inset by 5 on each side and then shortened by the height of the tab row. With
    // bounds of 0,0 to 300,200 and a tab height of 20 it runs from 5,5 to 295,175.
    BRect frame = tabView->Bounds();
    frame.InsetBy(5, 5);
    frame.bottom -= tabView->TabHeight();
    QelView *page = new QelView(frame, pageId, B_FOLLOW_ALL, B_WILL_DRAW);
    BTab *tab = new BTab;
    tabView->AddTab(page, tab);
    page->SetViewColor(kGrey);
    giveEmptyPicture(page);
    // The page is registered under its own id, not its label, and as a drawing view, so drawing
    // statements and further containers can name it like any VIEW.
    viewList->AddView(pageId, page, TYPE_QELVIEW, page->pointerCell);
    tab->SetLabel(label);
}

void QelInterface::SetLayout(const char *layout, const char *windowId) {
    QelWindow *window = WindowOf(windowId);
    if (!window) return;
    // The three whole-layout words are tried first, in this order, and end the call; words for
    // single edges beside them are ignored. Only the window's field changes here, no existing view
    // is touched.
    if (has_word(layout, "standard")) {
        window->layout = QelWindow::kStandardLayout;
        return;
    }
    if (has_word(layout, "all")) {
        window->layout = int32(B_FOLLOW_ALL);
        return;
    }
    if (has_word(layout, "none")) {
        window->layout = int32(B_FOLLOW_NONE);
        return;
    }
    bool left = has_word(layout, "left");
    bool right = has_word(layout, "right");
    bool top = has_word(layout, "top");
    bool bottom = has_word(layout, "bottom");
    // Each axis is worked out by itself: the centre word wins, then both edges together, then the
    // far edge, and the near edge is the default. "left right bottom" gives B_FOLLOW_LEFT_RIGHT
    // with B_FOLLOW_BOTTOM; a text with none of the words gives left and top.
    uint32 horizontal = has_word(layout, "h-center") ? B_FOLLOW_H_CENTER
                        : (left && right)             ? B_FOLLOW_LEFT_RIGHT
                        : right                       ? B_FOLLOW_RIGHT
                                                      : B_FOLLOW_LEFT;
    uint32 vertical = has_word(layout, "v-center") ? B_FOLLOW_V_CENTER
                      : (top && bottom)             ? B_FOLLOW_TOP_BOTTOM
                      : bottom                      ? B_FOLLOW_BOTTOM
                                                    : B_FOLLOW_TOP;
    window->layout = int32(horizontal | vertical);
}

void QelInterface::WindowSet(const char *option, const char *value, const char *windowId) {
    QelWindow *window = WindowOf(windowId);
    if (!window) return;
    if (has_word(option, "Flags")) {
        // The flags are built from zero, so each call replaces the earlier set: a flag not named
        // again is cleared. "Reset" wins over other words in the same value.
        uint32 flags = 0;
        if (!has_word(value, "Reset")) {
            for (const WordFlag &entry : kWindowFlags) {
                if (has_word(value, entry.word)) flags |= entry.flag;
            }
        }
        // B_ASYNCHRONOUS_CONTROLS is added on every path, "Reset" included, so no program value
        // can switch it off.
        window->SetFlags(flags | B_ASYNCHRONOUS_CONTROLS);
    } else if (has_word(option, "Look")) {
        uint32 look;
        // An unknown word leaves the look as it is.
        if (firstWord(value, kLooks, &look)) window->SetLook(window_look(look));
    } else if (has_word(option, "Feel")) {
        uint32 feel;
        if (firstWord(value, kFeels, &feel)) window->SetFeel(window_feel(feel));
    } else if (has_word(option, "Title")) {
        window->SetTitle(value);
    }
}

void QelInterface::WindowSet(const char *option, int red, int green, int blue, const char *viewId) {
    QelView *view = DrawingView(viewId);
    if (!view) return;
    rgb_color color = make_color(clampComponent(red), clampComponent(green), clampComponent(blue));
    // High and low colours become part of the picture and hold for what is
    // drawn after them; the view colour lies behind the whole picture.
    view->AppendToPicture(view->picture);
    if (has_word(option, "BGColor"))
        view->SetViewColor(color);
    else if (has_word(option, "HighColor"))
        view->SetHighColor(color);
    else if (has_word(option, "LowColor"))
        view->SetLowColor(color);
    // Closes the recording that AppendToPicture opened and keeps the result for the next statement
    // to append to. This pair runs even when the option matches nothing, so no branch above may
    // return early.
    view->picture = view->EndPicture();
    view->Invalidate();
}

void QelInterface::WindowSet(const char *option, double x, double y, const char *windowId) {
    QelWindow *window = WindowOf(windowId);
    if (!window) return;
    float minWidth, maxWidth, minHeight, maxHeight;
    // Read beforehand because SetSizeLimits takes all four limits, while MinimumTo and MaximumTo
    // each change two and must hand the other two back.
    window->GetSizeLimits(&minWidth, &maxWidth, &minHeight, &maxHeight);
    // clamp does not stop NaN, so it has to be turned away before the values reach the window.
    if (std::isnan(x) || std::isnan(y)) return;
    float fx = float(std::clamp(x, -16777216.0, 16777216.0));
    float fy = float(std::clamp(y, -16777216.0, 16777216.0));
    // x is the horizontal value and y the vertical one in every form. MinimumTo with 200 and 100
    // on a newly opened window turns limits of 10 to 3000 both ways into 200 to 3000 across and
    // 100 to 3000 down.
    if (has_word(option, "ResizeTo"))
        window->ResizeTo(fx, fy);
    else if (has_word(option, "MoveTo"))
        window->MoveTo(fx, fy);
    else if (has_word(option, "MinimumTo"))
        window->SetSizeLimits(fx, maxWidth, fy, maxHeight);
    else if (has_word(option, "MaximumTo"))
        window->SetSizeLimits(minWidth, fx, minHeight, fy);
}

// Works by switching the window's updates back on and asking for a repaint; BWindow::Show was
// already called in OpenWindow.
void QelInterface::WindowShow(const char *windowId) {
    QelWindow *window = WindowOf(windowId);
    if (!window) return;
    window->EnableUpdates();
    window->updatesEnabled = 1;
    window->Widget()->update();
}

// The counterpart of WindowShow: it stops the window's updates and records that in updatesEnabled.
// The window stays open and registered, so later statements still find it.
void QelInterface::WindowHide(const char *windowId) {
    QelWindow *window = WindowOf(windowId);
    if (!window) return;
    window->DisableUpdates();
    window->updatesEnabled = 0;
    window->Widget()->update();
}

int QelInterface::WindowGet(const char *windowId, const char *option) {
    // The position in this table is the case number in the switch below, and the loop bound is its
    // length; the three have to change together.
    static const char *const kOptions[] = {"position-x",    "position-y",     "minimum-width",
                                           "minimum-height", "maximum-width", "maximum-height",
                                           "width",          "height"};
    int chosen = -1;
    for (int i = 0; i < 8 && chosen < 0; i++) {
        if (has_word(option, kOptions[i])) chosen = i;
    }
    if (chosen < 0) return -1;
    QelWindow *window = WindowOf(windowId);
    if (!window) return -1;
    BRect frame = window->Frame();
    float minWidth, maxWidth, minHeight, maxHeight;
    window->GetSizeLimits(&minWidth, &maxWidth, &minHeight, &maxHeight);
    switch (chosen) {
    case 0: return truncatedToInt(frame.left);
    case 1: return truncatedToInt(frame.top);
    case 2: return truncatedToInt(minWidth);
    case 3: return truncatedToInt(minHeight);
    case 4: return truncatedToInt(maxWidth);
    case 5: return truncatedToInt(maxHeight);
    // The difference is taken in double and rounded up, unlike the positions, which are cut: edges
    // at 10.5 and 410 give a width of 400, while position-x gives 10.
    case 6: return truncatedToInt(std::ceil(double(frame.right) - double(frame.left)));
    default: return truncatedToInt(std::ceil(double(frame.bottom) - double(frame.top)));
    }
}

// Empties the view but leaves the view itself and its own entry to the caller.
void QelInterface::RemoveView(BView *view) {
    // Each round takes the first child away, so the next one moves up to index 0 and the loop ends
    // when none is left.
    while (view->CountChildren() > 0) {
        BView *child = view->ChildAt(0);
        // Every registered view inside the child loses its entry before it
        // goes, the pages of a tab container included.
        viewList->DelViewsInside(child);
        // A BView has to be detached from its parent before it is deleted. Its own children go
        // with it, which is why their entries were dropped above.
        child->RemoveSelf();
        delete child;
    }
}

// Any registered container in the window will do as the id, and the whole window closes, not just
// that container.
int QelInterface::CloseWindow(const char *id) {
    BView *view = viewList->GetView(id);
    QelWindow *window = view ? dynamic_cast<QelWindow *>(view->Window()) : nullptr;
    if (!window) return 0;
    // No entry may outlive its view: all of the window's go first.
    viewList->DelViewsOfWindow(window);
    // Must follow the removal of the entries, which finds them by asking each view for its window;
    // a detached view would no longer be matched.
    RemoveView(view);
    view->RemoveSelf();
    delete view;
    window->forgetAllMenus();
    // Quit comes last because it destroys the window, so the pointer must not be used after it.
    window->Quit();
    return 1;
}

void QelInterface::WindowClear(const char *viewId) {
    BView *view = viewList->GetView(viewId);
    QelWindow *window = view ? dynamic_cast<QelWindow *>(view->Window()) : nullptr;
    // A window's top view has no parent and is refused here; it goes only with its window, through
    // CloseWindow. A non-null window also proves that view is not null.
    if (!window || !view->Parent()) return;
    // Menus are matched by lying inside the view, so this has to happen while the view still has
    // its contents.
    window->forgetMenusInside(view);
    viewList->DelViewsInside(view);
    RemoveView(view);
    view->RemoveSelf();
    delete view;
}
