/*
 * Resolves family and style names against Qt's font database and carries the result on to views.
 * Both name setters convert their arguments with nameText and check them before the first change
 * to the QFont, so a refusal leaves it untouched. set_view_font then copies the parts named by the
 * mask into a view's font and has the view drawn again.
 */
#include "Font.h"

#include <cmath>
#include <string>

#include <QFontDatabase>
#include <QStringList>

#include "View.h"

namespace {

QString nameText(const char *name) {
    std::string text = name ? name : "";
    if (text.size() > B_FONT_NAME_LENGTH) text.resize(B_FONT_NAME_LENGTH);
    return QString::fromUtf8(text.c_str());
}

bool isInstalled(const QString &family) {
    return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseSensitive);
}

// The regular face of a family: its first style that is neither bold nor
// italic, else its first style.
QString regularStyle(const QString &family) {
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString &style : styles) {
        if (!QFontDatabase::bold(family, style) && !QFontDatabase::italic(family, style)) return style;
    }
    return styles.isEmpty() ? QString() : styles.first();
}

}  // namespace

status_t BFont::SetFamilyAndFace(const char *family, uint16 face) {
    QString name = nameText(family);
    // The face is compared as a whole value, so B_REGULAR_FACE combined with other bits is refused
    // as well.
    if (face != B_REGULAR_FACE || !isInstalled(name)) return B_NAME_NOT_FOUND;
    font.setFamily(name);
    font.setStyleName(regularStyle(name));
    return B_OK;
}

status_t BFont::SetFamilyAndStyle(const char *family, const char *style) {
    QString name = nameText(family);
    QString styleName = nameText(style);
    if (!isInstalled(name) || !QFontDatabase::styles(name).contains(styleName, Qt::CaseSensitive))
        return B_NAME_NOT_FOUND;
    font.setFamily(name);
    font.setStyleName(styleName);
    return B_OK;
}

void BFont::SetSize(float size) {
    // NaN would pass both comparisons below and reach lround, which has no defined result for it.
    if (std::isnan(size)) return;
    if (size < kFontSizeMinimum) size = kFontSizeMinimum;
    if (size > kFontSizeMaximum) size = kFontSizeMaximum;
    // QFont takes whole pixels: 12.5 is stored as 13, and Size() then answers 13.
    font.setPixelSize(int(std::lround(size)));
}

void set_view_font(BView *view, const BFont &font, uint32 mask) {
    if (!view) return;
    QFont changed = view->Font();
    if (mask & B_FONT_FAMILY_AND_STYLE) {
        changed.setFamily(font.Font().family());
        changed.setStyleName(font.Font().styleName());
    }
    // pixelSize() is -1 for a font sized in points; the view then keeps its own size.
    if ((mask & B_FONT_SIZE) && font.Font().pixelSize() > 0) changed.setPixelSize(font.Font().pixelSize());
    view->SetFont(changed);
    view->Invalidate();
}
