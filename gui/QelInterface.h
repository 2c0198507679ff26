// The application object: owns every window and view of the program and
// carries the exit status to the end of the process. The GUI module makes it
// when it is opened (GuiModule.h); the interpreter thread runs already.
//
// The interpreter holds it as an opaque pointer and reaches it only through
// the qi_ bridge (qi.h): each row of seam/gui_calls.list names the method its
// bridge function calls. Its methods run on the GUI thread, one bridge call
// at a time (the list says which run on the interpreter's thread), so the registry, the result buffers and the drawing defaults need
// no lock; the methods are grouped by the statements they serve, one source
// file per group (QelInterfaceWindows.cpp, QelInterfaceEvents.cpp, ...).
//
// Result buffers hold the text a bridge call answers until the next call of
// the same operation; they grow as needed, so any text fits.
#pragma once

#include <array>
#include <string>

#include "Application.h"
#include "QelList.h"
#include "Rect.h"

class BBitmap;
class BubbleHelper;
class BListItem;
class BView;
class QelView;
class QelWindow;

class QelInterface : public BApplication {
public:
    explicit QelInterface(const char *signature);
    ~QelInterface() override;

    bool QuitRequested() override;

    // Program entry and end.
    const char *GetApplicationDirectory() const { return applicationDirectory.c_str(); }
    int32 GetErrorCode() const { return exitStatus; }
    // What writes out the program's files when the user quits (the host's,
    // GuiModule.h); none in a test without the interpreter.
    void setFlushFiles(void (*flush)()) { flushFiles = flush; }

    // Windows and containers.
    QelWindow *OpenWindow(BRect frame, const char *id, const char *title);
    int CloseWindow(const char *id);
    void View(BRect frame, const char *id, const char *parentId);
    void BoxView(BRect frame, const char *id, const char *label, int lineType, const char *parentId);
    void Tab(BRect frame, const char *id, const char *parentId);
    void TabView(const char *pageId, const char *label, const char *tabId);
    void SetLayout(const char *layout, const char *windowId);
    void WindowSet(const char *option, const char *value, const char *windowId);
    void WindowSet(const char *option, int red, int green, int blue, const char *viewId);
    void WindowSet(const char *option, double x, double y, const char *windowId);
    void WindowShow(const char *windowId);
    void WindowHide(const char *windowId);
    void WindowClear(const char *viewId);
    void RemoveView(BView *view);
    int WindowGet(const char *windowId, const char *option);

    // Events and polled view state. GetMessageString, IsMouseIn and
    // GetMouseMessages run on the interpreter's thread.
    const char *GetMessageString();
    int IsMouseIn(const char *viewId);
    const char *GetMouseMessages(const char *viewId);
    bool ReadPointer(const char *viewId, struct PointerState *state);
    const char *KeyboardMessages(const char *viewId);
    void DropZone(const char *viewId);

    // Alerts, file panels, clipboard and desktop (QelInterfaceDialogs.cpp).
    // The alerts and file panels run on the interpreter thread and block it
    // until the user answers, while the GUI thread goes on; the clipboard and
    // the desktop size run as units on the GUI thread. None needs a window.
    int CreateAlert(const char *text, const char *button1, const char *button2,
                    const char *button3, int type);
    int NewAlert(const char *text, const char *button1, const char *button2, const char *button3,
                 const char *type);
    const char *LoadFilePanel(const char *directory);
    const char *SaveFilePanel(const char *directory);
    const char *SaveFilePanel(const char *directory, const char *name);
    void ClipboardCopy(const char *text);
    // The clipboard's text (in `clipboardText`), or null when it holds none.
    const char *ClipboardPaste();
    int DesktopWidth();
    int DesktopHeight();
    std::string clipboardText;

    // Controls and menus (QelInterfaceControls.cpp).
    void CreateButton(BRect frame, const char *id, const char *label, const char *viewId);
    void CreateTextControl(BRect frame, const char *id, const char *label, const char *text,
                           const char *viewId);
    void CreateCheckBox(double x, double y, const char *id, const char *label, int isActivated,
                        const char *viewId);
    void CreateRadioButton(double x, double y, const char *id, const char *label, int isActivated,
                           const char *viewId);
    void CreateListBox(BRect frame, const char *id, int scrollbar, const char *viewId);
    void CreateDropBox(BRect frame, const char *id, const char *label, const char *viewId);
    void CreateItem(const char *id, const char *item, const char *viewId);
    void RemoveItem(const char *id, const char *item);
    void ClearItems(const char *id);
    void CreateText(double x, double y, const char *id, const char *text, const char *viewId);
    void Slider(BRect frame, const char *id, const char *label, int minimum, int maximum,
                const char *viewId);
    void Slider(BRect frame, const char *id, const char *label, int minimum, int maximum,
                const char *option, const char *viewId);
    void SetSlider(const char *id, const char *minimumLabel, const char *maximumLabel);
    void SetSlider(const char *id, const char *option, int count);
    void SetSlider(const char *id, const char *option, int red, int green, int blue);
    void SetSlider(const char *id, int value);
    void SetOption(const char *id, const char *option, const char *value);
    void SetOption(const char *id, const char *option, int red, int green, int blue);
    void SetOption(const char *id, BRect frame);
    void ColorControl(double x, double y, const char *id, const char *viewId);
    void ColorControl(const char *id, int red, int green, int blue);
    void TextControl(const char *id, const char *text);
    void TextControl(const char *id, int mode);
    void TextControl(const char *id);
    void CheckboxSet(const char *id, int value);
    void RadioSet(const char *id, int value);
    // The field's text, copied into textControlBuffer; null for no field.
    const char *TextControlGet(const char *id);
    void CreateMenu(const char *head, const char *item, char shortcut, const char *viewId);
    // The widget a changing statement acts on: the first view named id in
    // the trees of the registered containers, in registration order (menus,
    // known only through their windows' lists, are not searched).
    BView *FindWidget(const char *id) const;

    // Tree boxes, column boxes and sorting (QelInterfaceBoxes.cpp).
    void TreeBox1(BRect frame, const char *id, int scrollbar, const char *viewId);
    void TreeBox2(const char *id, const char *item);
    void TreeBox3(const char *id, const char *parent, const char *item, int isExpanded);
    void TreeBox4(const char *id);
    void TreeBox5(const char *id, const char *item);
    void TreeSort(const char *id);
    void ListSort(const char *id);
    // The order of both sorts: the entries' texts without regard to case.
    static int compare(const BListItem *first, const BListItem *second);
    // One thing, three names: the statement COLUMNBOX is FileBox in the
    // older bridge rows and methods (qi_FileBox, FileBoxAdd, FileBoxClear,
    // and its event codes QELFILEBOXSELECT and QELFILEBOXINVOKE), ColumnBox
    // in the newer ones, and in the platform layer a ColumnListView (with
    // its CLVColumn, CLVEasyItem and CLVContainerView) inside a container
    // that holds its header and scroll bars.
    void FileBox(BRect frame, const char *id, int scrollbar, const char *viewId);
    void FileBoxAdd(const char *id, const char *label, double minimum, double width,
                    const char *options);
    void FileBoxAdd(const char *id, const char *label, const char *text);
    void ColumnBoxAdd(const char *id, const char *label, int row, const char *text);
    void FileBoxClear(const char *id);
    void ColumnBoxRemove(const char *id, int row);
    void ColumnBoxSelect(const char *id, int row);
    void ColumnBoxColor(const char *id, const char *option, int red, int green, int blue);
    // The cell's text (or icon name) in columnBoxText, "" when nothing matched.
    const char *ColumnBoxGet(const char *id, const char *label, int row);
    int ColumnBoxCount(const char *id);

    // Drawing and images (QelInterfaceDrawing.cpp). Shapes go into the
    // picture of a drawing view in drawStroke's mode and drawPattern's
    // pattern. Image files are read by ReadImage, which runs on the
    // interpreter's thread (it reads only the application directory, fixed at
    // start, and decodes into a QImage); the methods that take bitmaps then
    // record them on the GUI thread.
    void DrawText(BPoint point, const char *text, const char *viewId);
    void DrawRect(BRect rect, const char *viewId);
    void DrawDot(double x, double y, const char *viewId);
    void DrawLine(double x1, double y1, double x2, double y2, const char *viewId);
    void DrawCircle(double x, double y, double radius, const char *viewId);
    void DrawEllipse(double x, double y, double xRadius, double yRadius, const char *viewId);
    void DrawCurve(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, const char *viewId);
    void DrawClear(const char *viewId);
    void DrawSet1(const char *font, const char *viewId);
    void DrawSet2(int isStroke, const char *patternText);
    // The load status of DRAW IMAGE: 0 loaded (*bitmap is the caller's), 1
    // no file under either name, 2 no image readers, 3 not an image that can
    // be read, 4 no bitmap made of it.
    int ReadImage(const char *file, BBitmap **bitmap) const;
    // The bitmap of an image file, or null (for the picture buttons).
    BBitmap *loadImage(const char *file) const;
    // DRAW IMAGE once its file is read: the bitmap at point in the view's
    // picture.
    void DrawImage(BPoint point, const BBitmap *bitmap, const char *viewId);
    int CreateSVG(BRect rect, const char *file, const char *viewId) const;
    // The picture buttons, from bitmaps already loaded (null for an image
    // that did not load).
    void ButtonImage(BPoint leftTop, const char *id, const BBitmap *pressed, const BBitmap *normal,
                     const BBitmap *disabled, const char *viewId);
    void CheckboxImage(BPoint leftTop, const char *id, const BBitmap *enabledOn,
                       const BBitmap *enabledOff, const BBitmap *disabledOn,
                       const BBitmap *disabledOff, int isActivated, const char *viewId);

    // The text editor (QelInterfaceText.cpp). TextGet answers a copy of the
    // editor's text in textEditBuffer, or null when there is no such editor.
    void TextEdit(BRect frame, const char *id, int scrollbar, const char *viewId);
    void TextAdd(const char *id, const char *text, const char *viewId);
    void TextSet(const char *id, const char *option, const char *viewId);
    void TextClear(const char *id, const char *viewId);
    const char *TextGet(const char *id, const char *viewId);

    // Tooltips (QelInterfaceToolTips.cpp): the help text of a named view (an
    // empty text removes it), and the bubble's colours.
    void ToolTips(const char *viewId, const char *text);
    void ToolTipsColor(const char *option, int red, int green, int blue);

    // Lookups shared by the statements: the window holding a registered
    // container, and a registered drawing view that is in a window.
    QelWindow *WindowOf(const char *id) const;
    QelView *DrawingView(const char *id) const;

    // The largest event text message$ hands out at once.
    static constexpr size_t kMessageLimit = 32767;

    void *translatorRoster = nullptr;
    std::string applicationDirectory;
    std::string filePanelPath;
    std::string columnBoxText;
    std::string mouseMessageBuffer;
    std::string keyboardMessageBuffer;
    std::string messageBuffer;
    std::string textControlBuffer;
    std::string textEditBuffer;
    int32 exitStatus = 0;
    void (*flushFiles)() = nullptr;
    bool drawStroke = false;
    std::array<uint8, 8> drawPattern{};  // all zeros: solid low colour
    QelList *viewList = nullptr;
    // The help bubbles; polls the pointer on the GUI thread once Qt runs.
    BubbleHelper *bubbleHelper = nullptr;

private:
    void setUp();
    // Registers the controls' event entries.
    void setUpControls();
    // Registers the tree and column boxes' event entries (QelBoxEvents.cpp).
    void setUpBoxes();
};

// Case-insensitive search of an option text for a word, as every option of
// the GUI statements is read.
bool has_word(const char *text, const char *word);
