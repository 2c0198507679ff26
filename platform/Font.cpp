#include "Font.h"

#include <cmath>
#include <string>

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include "View.h"

namespace {

// The platform's families and their installed stand-ins, the first installed
// one taken: each stand-in has the widths of the family it stands for, so a
// text takes the room it takes there. (The Vera families' successors, the
// DejaVu families, keep Vera's glyphs and widths.)
struct StandIn {
    const char *family;
    const char *installed[2];
};

const StandIn kStandIns[] = {
    {"Swis721 BT", {"Liberation Sans", "Nimbus Sans"}},
    {"Courier10 BT", {"Liberation Mono", "Nimbus Mono PS"}},
    {"Dutch801 Rm BT", {"Liberation Serif", "Nimbus Roman"}},
    {"Bitstream Vera Sans", {"DejaVu Sans", nullptr}},
    {"Bitstream Vera Sans Mono", {"DejaVu Sans Mono", nullptr}},
    {"Bitstream Vera Serif", {"DejaVu Serif", nullptr}},
};

// Sizes of the standard fonts, in pixels.
constexpr int kPlainSize = 10;
constexpr int kFixedSize = 12;

const StandIn *standInOf(const QString &family) {
    for (const StandIn &standIn : kStandIns) {
        if (family == QLatin1String(standIn.family)) return &standIn;
    }
    return nullptr;
}

QString nameText(const char *name) {
    std::string text = name ? name : "";
    if (text.size() > B_FONT_NAME_LENGTH) text.resize(B_FONT_NAME_LENGTH);
    return QString::fromUtf8(text.c_str());
}

bool isInstalled(const QString &family) {
    return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseSensitive);
}

// The first style of a family with the weight (bold or not) and slant
// asked for; empty when it has none.
QString styleOf(const QString &family, bool bold, bool italic) {
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString &style : styles) {
        if (QFontDatabase::bold(family, style) == bold && QFontDatabase::italic(family, style) == italic)
            return style;
    }
    return QString();
}

// The regular face of a family: its first style that is neither bold nor
// italic, else its first style.
QString regularStyle(const QString &family) {
    QString style = styleOf(family, false, false);
    if (!style.isEmpty()) return style;
    const QStringList styles = QFontDatabase::styles(family);
    return styles.isEmpty() ? QString() : styles.first();
}

// The style of an installed stand-in that a platform style name stands for:
// the same name if the stand-in has it, else the style of the same weight
// and slant, read from the name's words ("Roman", "Bold", "Italic",
// "Oblique", ...). Empty for a name with other words.
QString standInStyle(const QString &family, const QString &style) {
    if (QFontDatabase::styles(family).contains(style, Qt::CaseSensitive)) return style;
    bool bold = false, italic = false;
    const QStringList words = style.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return QString();
    for (const QString &word : words) {
        if (word == QLatin1String("Bold"))
            bold = true;
        else if (word == QLatin1String("Italic") || word == QLatin1String("Oblique"))
            italic = true;
        else if (word != QLatin1String("Roman") && word != QLatin1String("Regular") &&
                 word != QLatin1String("Book") && word != QLatin1String("Normal"))
            return QString();
    }
    return styleOf(family, bold, italic);
}

// A standard font: the platform family's stand-ins, then Qt's default family
// `fallback`, in the weight asked for, at `size` pixels. Qt takes the first
// of the families that is installed when the font is first used for a text,
// so that making the standard fonts reads nothing: a program that shows no
// text never loads the font database.
QFont standardFont(const char *family, bool bold, int size, const QFont &fallback) {
    QStringList families;
    if (const StandIn *standIn = standInOf(QLatin1String(family))) {
        for (const char *installed : standIn->installed) {
            if (installed) families.append(QLatin1String(installed));
        }
    }
    families.append(fallback.family());
    QFont font;
    font.setFamilies(families);
    font.setBold(bold);
    font.setPixelSize(size);
    return font;
}

BFont *plainFont = new BFont(QFont());
BFont *boldFont = new BFont(QFont());
BFont *fixedFont = new BFont(QFont());

}  // namespace

const BFont *be_plain_font = plainFont;
const BFont *be_bold_font = boldFont;
const BFont *be_fixed_font = fixedFont;

QString installed_family(const QString &family) {
    if (const StandIn *standIn = standInOf(family)) {
        for (const char *installed : standIn->installed) {
            if (installed && isInstalled(QLatin1String(installed))) return QLatin1String(installed);
        }
    }
    return family;
}

void set_up_standard_fonts() {
    QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    *plainFont = BFont(standardFont("Swis721 BT", false, kPlainSize, general));
    *boldFont = BFont(standardFont("Swis721 BT", true, kPlainSize, general));
    *fixedFont = BFont(standardFont("Courier10 BT", false, kFixedSize, fixed));
    QApplication::setFont(plainFont->Font());
}

BFont::BFont() : font(plainFont->Font()) {}

status_t BFont::SetFamilyAndFace(const char *family, uint16 face) {
    QString name = nameText(family);
    QString installed = installed_family(name);
    if (face != B_REGULAR_FACE || !isInstalled(installed)) return B_NAME_NOT_FOUND;
    font.setFamily(installed);
    font.setStyleName(regularStyle(installed));
    return B_OK;
}

status_t BFont::SetFamilyAndStyle(const char *family, const char *style) {
    QString name = nameText(family);
    QString styleName = nameText(style);
    QString installed = installed_family(name);
    if (!isInstalled(installed)) return B_NAME_NOT_FOUND;
    if (installed != name) styleName = standInStyle(installed, styleName);
    if (styleName.isEmpty() || !QFontDatabase::styles(installed).contains(styleName, Qt::CaseSensitive))
        return B_NAME_NOT_FOUND;
    font.setFamily(installed);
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
