// A font: a family, a style within it and a size, as the fonts installed for
// Qt offer them.
//
// Family and style names are matched exactly, as the font database lists
// them ("DejaVu Sans" and "Bold"); a name the database does not know is
// refused and leaves the font as it was. Sizes are in pixels (the size of the
// em square), as on a screen of 72 dots per inch.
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
    // The layer's plain font.
    BFont() = default;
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

// Sets the parts of the view's font that the mask names from `font`.
void set_view_font(BView *view, const BFont &font, uint32 mask = B_FONT_ALL);
