// A font: a family, a style within it and a size, as the fonts installed for
// Qt offer them.
//
// Programs name the fonts of the platform they were written for ("Swis721 BT"
// in "Roman" or "Bold", "Courier10 BT", "Dutch801 Rm BT", the Bitstream Vera
// families): each such family stands for the first installed family of its
// row in Font.cpp, all of them metric-compatible with it, so that texts take
// the room they were laid out for; its style names ("Roman", "Bold Italic")
// stand for the installed family's style of the same weight and slant. Any
// other family and style name is matched exactly, as the font database lists
// them ("DejaVu Sans" and "Bold"); a name the database does not know is
// refused and leaves the font as it was. Sizes are in pixels (the size of the
// em square), as on a screen of 72 dots per inch.
//
// The three fonts everything starts with are be_plain_font (controls, labels,
// alerts, drawn text), be_bold_font and be_fixed_font: "Swis721 BT" at 10
// pixels, in "Roman" and "Bold", and "Courier10 BT" at 12. Where none of a
// family's installed stand-ins is there, they take Qt's default family.
//
// Views keep their font apart from QWidget::font (View.h); set_view_font
// changes the parts of a view's font that a mask names.
#pragma once

#include <QFont>

#include "SupportDefs.h"

class BView;

// Faces of SetFamilyAndFace.
enum : uint16 {
    B_REGULAR_FACE = 0x0040,
};

// Parts of a font that set_view_font changes.
enum : uint32 {
    B_FONT_FAMILY_AND_STYLE = 0x0001,
    B_FONT_SIZE = 0x0002,
    B_FONT_ALL = 0x00ff,
};

// The longest family or style name, in bytes; longer names are cut.
constexpr size_t B_FONT_NAME_LENGTH = 63;

// The largest and smallest size a font takes; sizes outside are held to them.
constexpr float kFontSizeMinimum = 1;
constexpr float kFontSizeMaximum = 4096;

class BFont {
public:
    // The layer's plain font (be_plain_font).
    BFont();
    explicit BFont(const QFont &font) : font(font) {}

    // The family in the face (only the regular face is known); B_NAME_NOT_FOUND
    // for a family that is not installed.
    status_t SetFamilyAndFace(const char *family, uint16 face);
    // B_NAME_NOT_FOUND when the family or the style within it is unknown.
    status_t SetFamilyAndStyle(const char *family, const char *style);
    // Held within kFontSizeMinimum..kFontSizeMaximum; NaN leaves the size.
    void SetSize(float size);

    QString Family() const { return font.family(); }
    QString Style() const { return font.styleName(); }
    float Size() const { return float(font.pixelSize()); }
    const QFont &Font() const { return font; }

private:
    QFont font;
};

// The three standard fonts. They are made once Qt runs (GuiThread.h); before
// that they hold Qt's default font.
extern const BFont *be_plain_font;
extern const BFont *be_bold_font;
extern const BFont *be_fixed_font;

// Makes the three standard fonts and makes the plain font the application's
// font, which Qt's own widgets show their texts in. Each names its stand-ins
// and Qt's default family in turn, and Qt draws in the first one installed;
// the font database is not read until a text is first laid out. Runs on the
// GUI thread as Qt starts.
void set_up_standard_fonts();

// The installed family that a family name stands for: the first installed
// stand-in of a platform family, else the name itself (installed or not).
QString installed_family(const QString &family);

// Sets the parts of the view's font that the mask names from `font`.
void set_view_font(BView *view, const BFont &font, uint32 mask = B_FONT_ALL);
