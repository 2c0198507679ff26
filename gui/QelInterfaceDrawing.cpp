// Drawing and images: DRAW TEXT, RECT, DOT, LINE, CIRCLE, ELLIPSE, CURVE,
// IMAGE and FLUSH, DRAW SET with a font or with a mode and a pattern, SVG,
// and the picture buttons of BUTTON IMAGE and CHECKBOX IMAGE.
//
// Drawing is retained: each drawing statement appends one operation to the
// picture of its drawing view and invalidates the view, which replays the
// whole picture whenever it paints. So a drawing survives covering and
// resizing, and only DRAW FLUSH takes anything away. An id that names no
// drawing view in a window makes a drawing statement do nothing.
//
// The outline-or-fill mode and the pattern belong to the application, not to
// a view: DRAW SET with a number changes them for every later shape in every
// view. Text and images take no pattern; text is drawn in the view's high
// colour and font.
#include <cstdlib>
#include <cstring>
#include <string>

#include <QFile>
#include <QFileInfo>

#include "Bitmap.h"
#include "Bridge.h"
#include "Drawing.h"
#include "Font.h"
#include "PictureButton.h"
#include "Placement.h"
#include "QelInterface.h"
#include "QelMessages.h"
#include "QelView.h"
#include "QelWindow.h"
#include "Translation.h"

namespace {

// Runs `draw` on the drawing view of the id while it records into its
// picture, then lets the view show the result.
template <typename Draw>
void recordInto(const QelInterface &app, const char *viewId, Draw draw) {
    QelView *view = app.DrawingView(viewId);
    if (!view) return;
    view->AppendToPicture(view->picture);
    draw(view);
    view->picture = view->EndPicture();
    view->Invalidate();
}

// A part of the font text with the blanks around it removed (spaces only).
std::string trimmed(const std::string &text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// One row of a pattern text: three characters read as a three-digit decimal
// number, kept modulo 256. The characters are not checked to be digits; a
// row whose characters are not all inside the text is 0.
uint8 patternRow(const char *text, size_t length, size_t row) {
    size_t at = 3 * row;
    if (at + 2 >= length) return 0;
    auto digit = [&](size_t i) { return int(static_cast<signed char>(text[at + i])) - '0'; };
    return uint8(100 * digit(0) + 10 * digit(1) + digit(2));
}

// A file opened as the image loader opens it: a plain file that can be read.
bool openFile(const std::string &path, QFile *file) {
    if (path.empty()) return false;
    QString name = QString::fromUtf8(path.c_str());
    if (!QFileInfo(name).isFile()) return false;
    file->setFileName(name);
    return file->open(QIODevice::ReadOnly);
}

// A picture of the bitmap at 0,0; empty when there is none.
BPicture bitmapPicture(const BBitmap *bitmap) {
    BPicture picture;
    BView recorder(BRect(0, 0, 1000, 1000), "tmp", 0, B_WILL_DRAW);
    recorder.BeginPicture(&picture);
    if (bitmap) draw_bitmap(&recorder, bitmap, BPoint(0, 0));
    recorder.EndPicture();
    return picture;
}

// The frame of a picture button: at leftTop, the size of the bitmap that
// gives it; no size without one.
BRect buttonFrame(BPoint leftTop, const BBitmap *sizing) {
    BRect frame(leftTop, leftTop);
    if (sizing) {
        frame.right += sizing->Bounds().right;
        frame.bottom += sizing->Bounds().bottom;
    }
    return frame;
}

constexpr uint32 kPictureButtonFlags = B_WILL_DRAW | B_NAVIGABLE | B_FULL_UPDATE_ON_RESIZE;

}  // namespace

void QelInterface::DrawText(BPoint point, const char *text, const char *viewId) {
    recordInto(*this, viewId, [&](QelView *view) { draw_string(view, text, point); });
}

void QelInterface::DrawRect(BRect rect, const char *viewId) {
    // The rectangle is drawn exactly as given: an inverted one covers nothing.
    recordInto(*this, viewId, [&](QelView *view) {
        if (drawStroke)
            stroke_rect(view, rect, drawPattern);
        else
            fill_rect(view, rect, drawPattern);
    });
}

void QelInterface::DrawDot(double x, double y, const char *viewId) {
    BPoint point = bridge_point(x, y);
    recordInto(*this, viewId, [&](QelView *view) { stroke_line(view, point, point, drawPattern); });
}

void QelInterface::DrawLine(double x1, double y1, double x2, double y2, const char *viewId) {
    BPoint start = bridge_point(x1, y1);
    BPoint end = bridge_point(x2, y2);
    recordInto(*this, viewId, [&](QelView *view) { stroke_line(view, start, end, drawPattern); });
}

void QelInterface::DrawCircle(double x, double y, double radius, const char *viewId) {
    DrawEllipse(x, y, radius, radius, viewId);
}

void QelInterface::DrawEllipse(double x, double y, double xRadius, double yRadius,
                               const char *viewId) {
    BPoint center = bridge_point(x, y);
    float rx = bridge_coordinate(xRadius);
    float ry = bridge_coordinate(yRadius);
    recordInto(*this, viewId, [&](QelView *view) {
        if (drawStroke)
            stroke_ellipse(view, center, rx, ry, drawPattern);
        else
            fill_ellipse(view, center, rx, ry, drawPattern);
    });
}

void QelInterface::DrawCurve(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, const char *viewId) {
    const BPoint points[4] = {bridge_point(x1, y1), bridge_point(x2, y2), bridge_point(x3, y3),
                              bridge_point(x4, y4)};
    recordInto(*this, viewId, [&](QelView *view) {
        if (drawStroke)
            stroke_bezier(view, points, drawPattern);
        else
            fill_bezier(view, points, drawPattern);
    });
}

void QelInterface::DrawClear(const char *viewId) {
    QelView *view = DrawingView(viewId);
    if (!view) return;
    // Beginning anew empties the picture: the shapes, texts, images and
    // recorded colour changes go; the view's own colours and font stay.
    view->BeginPicture(view->picture);
    view->picture = view->EndPicture();
    view->Invalidate();
}

void QelInterface::DrawSet1(const char *fontText, const char *viewId) {
    BView *view = viewList->GetView(viewId);
    if (!view || !view->Window()) return;
    // "family, style, size": without a comma nothing changes; each part that
    // the font database refuses ends the changes there.
    std::string text = fontText ? fontText : "";
    size_t first = text.find(',');
    if (first == std::string::npos) return;
    BFont font;
    std::string family = trimmed(text.substr(0, first));
    if (font.SetFamilyAndFace(family.c_str(), B_REGULAR_FACE) != B_OK) return;
    set_view_font(view, font, B_FONT_FAMILY_AND_STYLE);
    size_t second = text.find(',', first + 1);
    if (second == std::string::npos) return;
    std::string style = trimmed(text.substr(first + 1, second - first - 1));
    if (font.SetFamilyAndStyle(family.c_str(), style.c_str()) != B_OK) return;
    set_view_font(view, font, B_FONT_FAMILY_AND_STYLE);
    size_t third = text.find(',', second + 1);
    std::string size = trimmed(
        text.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1));
    font.SetSize(bridge_coordinate(atof(size.c_str())));
    set_view_font(view, font, B_FONT_SIZE);
}

void QelInterface::DrawSet2(int isStroke, const char *patternText) {
    drawStroke = isStroke != 0;
    const char *text = patternText ? patternText : "";
    if (has_word(text, "HighSolidFill")) {
        drawPattern = B_SOLID_HIGH;
    } else if (has_word(text, "LowSolidFill")) {
        drawPattern = B_SOLID_LOW;
    } else if (has_word(text, "CheckeredFill")) {
        drawPattern = B_MIXED_COLORS;
    } else {
        size_t length = strlen(text);
        for (size_t row = 0; row < drawPattern.size(); row++) drawPattern[row] = patternRow(text, length, row);
    }
}

int QelInterface::ReadImage(const char *file, BBitmap **bitmap) const {
    *bitmap = nullptr;
    std::string name = file ? file : "";
    // An absolute name as it is; a relative one in the application's folder
    // first, then in the current folder.
    QFile opened;
    bool isOpen = false;
    if (!name.empty() && name[0] == '/') {
        isOpen = openFile(name, &opened);
    } else if (!applicationDirectory.empty()) {
        isOpen = openFile(applicationDirectory + "/" + name, &opened);
    }
    if (!isOpen) isOpen = openFile(name, &opened);
    if (!isOpen) return 1;
    switch (translate_bitmap(&opened, bitmap)) {
    case TranslationResult::Translated: return 0;
    case TranslationResult::NoRoster: return 2;
    case TranslationResult::NoTranslator: return 3;
    case TranslationResult::NoBitmap: return 4;
    }
    return 3;
}

BBitmap *QelInterface::loadImage(const char *file) const {
    BBitmap *bitmap = nullptr;
    ReadImage(file, &bitmap);
    return bitmap;
}

void QelInterface::DrawImage(BPoint point, const BBitmap *bitmap, const char *viewId) {
    recordInto(*this, viewId, [&](QelView *view) { draw_bitmap(view, bitmap, point); });
}

int QelInterface::CreateSVG(BRect, const char *, const char *) const {
    // A placeholder: nothing is read or drawn.
    return 2;
}

void QelInterface::ButtonImage(BPoint leftTop, const char *id, const BBitmap *pressed,
                               const BBitmap *normal, const BBitmap *disabled, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    BPicture on = bitmapPicture(pressed);
    BRect frame = buttonFrame(leftTop, pressed);
    BPicture off = bitmapPicture(normal);
    BPicture disabledOff = bitmapPicture(disabled);
    BPictureButton *button = new BPictureButton(frame, id, &off, &on, new BMessage(QELBUTTON),
                                                B_ONE_STATE_BUTTON, B_FOLLOW_LEFT | B_FOLLOW_TOP,
                                                B_WILL_DRAW | B_NAVIGABLE);
    button->SetDisabledOff(&disabledOff);
    button->SetResizingMode(where.ResizingMode(kStandardMode));
    button->SetFlags(kPictureButtonFlags);
    where.parent->AddChild(button);
}

void QelInterface::CheckboxImage(BPoint leftTop, const char *id, const BBitmap *enabledOn,
                                 const BBitmap *enabledOff, const BBitmap *disabledOn,
                                 const BBitmap *disabledOff, int isActivated, const char *viewId) {
    Placement where = placementFor(viewList, viewId);
    if (!where) return;
    BPicture on = bitmapPicture(enabledOn);
    BRect frame = buttonFrame(leftTop, enabledOn);
    BPicture off = bitmapPicture(enabledOff);
    BPicture offDisabled = bitmapPicture(disabledOff);
    BPicture onDisabled = bitmapPicture(disabledOn);
    BPictureButton *button = new BPictureButton(frame, id, &off, &on, new BMessage(QELCHECKBOX),
                                                B_TWO_STATE_BUTTON, B_FOLLOW_LEFT | B_FOLLOW_TOP,
                                                B_WILL_DRAW | B_NAVIGABLE);
    button->SetDisabledOn(&onDisabled);
    button->SetDisabledOff(&offDisabled);
    button->SetResizingMode(where.ResizingMode(kStandardMode));
    button->SetValue(isActivated);
    button->SetFlags(kPictureButtonFlags);
    where.parent->AddChild(button);
}
