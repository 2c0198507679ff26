// The drawing calls of the window-system layer: which pixels each shape
// covers, the bit order and alignment of patterns, the colours a picture
// replays with, fonts, image decoding and picture buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <QBuffer>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "Bitmap.h"
#include "Drawing.h"
#include "Font.h"
#include "Message.h"
#include "Picture.h"
#include "PictureButton.h"
#include "PictureCache.h"
#include "Translation.h"
#include "View.h"
#include "Window.h"
#include "gui_support.h"

namespace {

// Records drawing calls into a picture, replays it through an off-screen view and compares the
// resulting pixels with small text maps or with a second image. Canvas is the common path:
// record() fills its picture, image() makes Qt paint the widget, and Draw() replays the picture in
// the view's current state. pixelMap() and rows() bring result and expectation into the same text
// form, while playedDirectly() runs the operations without the view, as a reference for long
// pictures. The remaining tests check image decoding, font selection and picture buttons, partly
// on the same Canvas.
class DrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gui_test_application(); }
};

// A view that replays one picture, in black on white.
class Canvas : public BView {
public:
    // Takes a size in pixels, while BRect names the last pixel included: a canvas of 10 by 6 has
    // the bounds 0,0 to 9,5.
    Canvas(float width, float height)
        : BView(BRect(0, 0, width - 1, height - 1), "canvas", B_FOLLOW_NONE, B_WILL_DRAW) {
        SetViewColor(255, 255, 255);
        SetHighColor(0, 0, 0);
        SetLowColor(255, 255, 255);
    }
    void Draw(BRect) override { DrawPicture(&picture); }

    template <typename Draw>
    void record(Draw draw) {
        // Drawing calls between BeginPicture and EndPicture are stored in the picture and show
        // only when Draw() replays it. BeginPicture also drops what the picture held before; a
        // test that wants to continue a picture uses AppendToPicture.
        BeginPicture(&picture);
        draw(this);
        EndPicture();
    }
    // grab() paints the widget into a pixmap although no window is ever shown, and that painting
    // is what calls Draw().
    QImage image() { return Widget()->grab().toImage(); }

    BPicture picture;
};

// The image as text: '#' for black, '.' for white, 'o' for anything else.
std::string pixelMap(const QImage &image) {
    std::string map;
    for (int y = 0; y < image.height(); y++) {
        for (int x = 0; x < image.width(); x++) {
            // The mask removes the alpha byte, so that opaque black compares as 0. Any shade
            // between black and white becomes 'o', which makes an antialiased edge fail the
            // comparison instead of passing as black or white.
            QRgb pixel = image.pixel(x, y) & 0xffffff;
            map += pixel == 0 ? '#' : pixel == 0xffffff ? '.' : 'o';
        }
        map += '\n';
    }
    return map;
}

std::string rows(std::initializer_list<const char *> lines) {
    // Every line gets a closing newline, the last one too, to match pixelMap() exactly. The shape
    // test also counts these newlines to find the canvas height.
    std::string map;
    for (const char *line : lines) map += std::string(line) + "\n";
    return map;
}

struct ShapeCase {
    const char *name;
    std::function<void(BView *)> draw;
    std::string expected;
};

// A rectangle covers its right and bottom edges as well as its left and top ones: BRect(2, 1, 5,
// 3) fills columns 2 to 5 and rows 1 to 3, which is 4 by 3 pixels. Qt's own rectangles count width
// and height differently, so a slip of one pixel in the conversion shows at once in the maps.
TEST_F(DrawingTest, ShapesCoverInclusivePixels) {
    const float nan = std::nanf("");
    const BPoint curve[4] = {BPoint(1, 6), BPoint(1, 0), BPoint(8, 0), BPoint(8, 6)};
    const ShapeCase cases[] = {
        {"fill covers both edges", [](BView *v) { fill_rect(v, BRect(2, 1, 5, 3)); },
         rows({"..........", "..####....", "..####....", "..####....", "..........", ".........."})},
        {"stroke lies on the outermost pixels of the fill",
         [](BView *v) { stroke_rect(v, BRect(1, 1, 6, 4)); },
         rows({"..........", ".######...", ".#....#...", ".#....#...", ".######...", ".........."})},
        {"one-pixel-high rectangle", [](BView *v) { stroke_rect(v, BRect(1, 2, 4, 2)); },
         rows({"..........", "..........", ".####.....", "..........", "..........", ".........."})},
        {"inverted rectangle covers nothing", [](BView *v) { fill_rect(v, BRect(5, 4, 1, 1)); },
         rows({"..........", "..........", "..........", "..........", "..........", ".........."})},
        {"line includes both ends", [](BView *v) { stroke_line(v, BPoint(1, 1), BPoint(6, 1)); },
         rows({"..........", ".######...", "..........", "..........", "..........", ".........."})},
        {"line from a point to itself is one pixel",
         [](BView *v) { stroke_line(v, BPoint(3, 2), BPoint(3, 2)); },
         rows({"..........", "..........", "...#......", "..........", "..........", ".........."})},
        {"coordinates are rounded to pixel centres",
         [](BView *v) { stroke_line(v, BPoint(0.6f, 1.4f), BPoint(3.49f, 1.49f)); },
         rows({"..........", ".###......", "..........", "..........", "..........", ".........."})},
        {"diagonal line", [](BView *v) { stroke_line(v, BPoint(0, 0), BPoint(5, 5)); },
         rows({"#.........", ".#........", "..#.......", "...#......", "....#.....", ".....#...."})},
        {"ellipse outline touches its box", [](BView *v) { stroke_ellipse(v, BPoint(4, 2), 3, 2); },
         rows({"...###....", "..#...#...", ".#.....#..", "..#...#...", "...###....", ".........."})},
        {"filled ellipse covers the outline's pixels",
         [](BView *v) { fill_ellipse(v, BPoint(4, 2), 3, 2); },
         rows({"...###....", "..#####...", ".#######..", "..#####...", "...###....", ".........."})},
        {"circle of radius 0 is one pixel", [](BView *v) { fill_ellipse(v, BPoint(2, 2), 0, 0); },
         rows({"..........", "..........", "..#.......", "..........", "..........", ".........."})},
        {"flat ellipse is a line", [](BView *v) { stroke_ellipse(v, BPoint(4, 3), 2, 0); },
         rows({"..........", "..........", "..........", "..#####...", "..........", ".........."})},
        {"negative radius covers nothing", [](BView *v) { fill_ellipse(v, BPoint(4, 3), -2, 2); },
         rows({"..........", "..........", "..........", "..........", "..........", ".........."})},
        {"curve runs from start to end through its control points' pull",
         [&](BView *v) { stroke_bezier(v, curve); },
         rows({"..........", "...###....", "..#...#...", ".#.....#..", ".#.....#..", ".#.....#..",
               ".#......#."})},
        {"NaN draws nothing",
         [&](BView *v) {
             // One NaN among the coordinates is enough to drop the whole shape, whether it stands
             // in a point, an edge or a radius.
             stroke_line(v, BPoint(nan, 1), BPoint(4, 1));
             fill_rect(v, BRect(1, 1, nan, 3));
             fill_ellipse(v, BPoint(3, 3), nan, 2);
         },
         rows({"..........", "..........", "..........", "..........", "..........", ".........."})},
        {"absurd coordinates are held, not overflowed",
         [](BView *v) {
             // Values far beyond the int range must still act as "beyond the edge". The line fills
             // row 2 completely, and the rectangle fills everything from row 4 down, as if both
             // had merely been cut at the canvas.
             stroke_line(v, BPoint(-1e30f, 2), BPoint(1e30f, 2));
             fill_rect(v, BRect(-1e30f, 4, 1e30f, 1e30f));
         },
         rows({"..........", "..........", "##########", "..........", "##########", "##########"})},
    };
    for (const ShapeCase &c : cases) {
        // The canvas takes its height from the expected map, which lets the curve case use seven
        // rows where the others use six.
        int height = int(std::count(c.expected.begin(), c.expected.end(), '\n'));
        Canvas canvas(10, float(height));
        canvas.record(c.draw);
        EXPECT_EQ(pixelMap(canvas.image()), c.expected) << c.name;
    }
}

// Shapes one after another in one replay: each in its own mode, ink and
// colours, whatever the shapes and texts before it set on the painter.
TEST_F(DrawingTest, ShapesInARowEachDrawInTheirOwnInk) {
    Canvas modes(30, 5);
    modes.record([](BView *v) {
        stroke_ellipse(v, BPoint(4, 2), 3, 2);
        fill_ellipse(v, BPoint(14, 2), 3, 2);
        stroke_ellipse(v, BPoint(24, 2), 3, 2);
    });
    EXPECT_EQ(pixelMap(modes.image()),
              rows({"...###.......###.......###....", "..#...#.....#####.....#...#...",
                    ".#.....#...#######...#.....#..", "..#...#.....#####.....#...#...",
                    "...###.......###.......###...."}));

    Canvas inks(8, 5);
    inks.record([](BView *v) {
        stroke_line(v, BPoint(0, 0), BPoint(7, 0));
        stroke_line(v, BPoint(0, 1), BPoint(7, 1), B_MIXED_COLORS);
        stroke_line(v, BPoint(0, 2), BPoint(7, 2));
        v->SetLowColor(255, 0, 0);
        stroke_line(v, BPoint(0, 3), BPoint(7, 3), B_SOLID_LOW);
        // A text far off the view still sets the painter's pen.
        draw_string(v, "x", BPoint(100, 100));
        stroke_line(v, BPoint(0, 4), BPoint(7, 4), B_SOLID_LOW);
    });
    EXPECT_EQ(pixelMap(inks.image()),
              rows({"########", ".#.#.#.#", "########", "oooooooo", "oooooooo"}));
}

TEST_F(DrawingTest, HugeShapesStaySane) {
    Canvas canvas(10, 6);
    canvas.record([](BView *v) {
        // The centre's y of 10,000,000 minus the radius of 9,999,997 puts the top edge at row 3; a
        // float still holds both numbers exactly. The disc is so wide that its edge does not bend
        // visibly over ten pixels, so rows 3 to 5 are full.
        fill_ellipse(v, BPoint(5, 1e7f), 1e7f, 1e7f - 3);
        // The radius lies just below the largest float, so doubling or squaring it in float would
        // already give infinity.
        stroke_ellipse(v, BPoint(0, 0), 3e38f, 3e38f);
    });
    // The disc's top edge runs through row 3; the huge outline lies outside.
    EXPECT_EQ(pixelMap(canvas.image()),
              rows({"..........", "..........", "..........", "##########", "##########",
                    "##########"}));
}

TEST_F(DrawingTest, PatternRowsReadHighestBitFirstAlignedToTheView) {
    // Row 0 marks the leftmost pixel of each 8-pixel tile, row 1 the
    // rightmost; the other rows are empty.
    const pattern marks = {0x80, 0x01, 0, 0, 0, 0, 0, 0};
    Canvas canvas(16, 3);
    canvas.record([&](BView *v) {
        fill_rect(v, BRect(0, 0, 15, 1), marks);
        // Started at x = 3, the pattern still lines up with the view's 0,0.
        fill_rect(v, BRect(3, 2, 15, 2), B_MIXED_COLORS);
    });
    // In the first two rows 0x80 sets columns 0 and 8, and 0x01 sets columns 7 and 15, so the
    // highest bit is the leftmost pixel. In the third row the fill starts at column 3 but the
    // first black pixel is column 4: the even columns are the set ones, counted from the view's
    // edge. Counted from the rectangle's edge, column 3 would be black.
    EXPECT_EQ(pixelMap(canvas.image()),
              rows({"#.......#.......", ".......#.......#", "....#.#.#.#.#.#."}));
}

// The picture played operation by operation onto a white image, as a view
// without a kept image would show it.
QImage playedDirectly(const Canvas &canvas) {
    QImage image(canvas.Widget()->size(), QImage::Format_RGB32);
    // White stands for the canvas's view colour, which the view paints before its picture.
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The player starts with the view's present colours and carries them from one operation to the
    // next. The operations must run in order on this one player, or a recorded colour change would
    // not reach the shapes that follow it.
    BPicture::Player player{painter, canvas.State()};
    for (int32 i = 0; i < canvas.picture.CountOperations(); i++) canvas.picture.OperationAt(i).run(player);
    return image;
}

// Both images in one format, for comparing pixels only.
QImage pixelsOf(const QImage &image) {
    // QImage's comparison fails when the formats differ, even if the pixels look the same, and
    // grab() need not deliver RGB32.
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST_F(DrawingTest, LongPicturesShowWhatTheirOperationsDraw) {
    Canvas canvas(40, 30);
    // Long enough for the view to keep its replay as an image; a colour
    // change in the middle holds for what follows it.
    canvas.record([](BView *v) {
        // One line for each step up to the threshold, plus one colour change, makes the picture
        // long enough to be kept as an image. The factor 7 spreads the lower ends, so the lines
        // cross and their order matters where red meets black.
        for (int i = 0; i < kPictureCacheThreshold; i++) {
            if (i == kPictureCacheThreshold / 2) v->SetHighColor(255, 0, 0);
            stroke_line(v, BPoint(float(i % 40), 0), BPoint(float((i * 7) % 40), 29));
        }
    });
    EXPECT_EQ(pixelsOf(canvas.image()), playedDirectly(canvas));
    // Appended operations are drawn on top, in the state the picture reached.
    canvas.AppendToPicture(&canvas.picture);
    fill_rect(&canvas, BRect(5, 5, 30, 20), B_MIXED_COLORS);
    canvas.SetLowColor(0, 0, 255);
    fill_ellipse(&canvas, BPoint(20, 15), 8, 5, B_SOLID_LOW);
    canvas.EndPicture();
    QImage appended = canvas.image();
    EXPECT_EQ(pixelsOf(appended), playedDirectly(canvas));
    EXPECT_EQ(appended.pixelColor(20, 15), QColor(0, 0, 255));
    // Another starting colour, another size, an emptied picture: each shows
    // as it would without the kept image.
    canvas.SetHighColor(0, 255, 0);
    EXPECT_EQ(pixelsOf(canvas.image()), playedDirectly(canvas));
    canvas.ResizeTo(29, 19);
    EXPECT_EQ(pixelsOf(canvas.image()), playedDirectly(canvas));
    // An immediate end leaves a picture without operations. After the resize to 30 by 20 pixels
    // the point 20,15 is still inside, so white there means that the old ellipse is really gone.
    canvas.BeginPicture(&canvas.picture);
    canvas.EndPicture();
    EXPECT_EQ(pixelsOf(canvas.image()), playedDirectly(canvas));
    EXPECT_EQ(canvas.image().pixelColor(20, 15), QColor(255, 255, 255));
}

// Solid ellipses of every small size, inside and across the view's edges,
// in a picture long enough to be kept as an image: each covers the pixels
// that Qt's aliased ellipse in a one-pixel pen covers in its box.
TEST_F(DrawingTest, SolidEllipsesCoverWhatQtsEllipseCovers) {
    Canvas canvas(60, 40);
    QImage expected(60, 40, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter reference(&expected);
    reference.setRenderHint(QPainter::Antialiasing, false);
    reference.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    int shapes = 0;
    canvas.record([&](BView *v) {
        for (int rx = 0; rx <= 12; rx++) {
            for (int ry = 0; ry <= 9; ry++) {
                bool fill = (rx + ry) % 2 == 0;
                BPoint center(float((rx * 13 + ry * 7) % 70 - 5), float((rx * 5 + ry * 11) % 50 - 5));
                if (fill)
                    fill_ellipse(v, center, float(rx), float(ry));
                else
                    stroke_ellipse(v, center, float(rx), float(ry));
                QRect box(QPoint(int(center.x) - rx, int(center.y) - ry),
                          QPoint(int(center.x) + rx, int(center.y) + ry));
                reference.setBrush(fill ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
                if (rx == 0 && ry == 0)
                    reference.drawPoint(box.topLeft());
                else if (rx == 0 || ry == 0)
                    reference.drawLine(box.topLeft(), box.bottomRight());
                else
                    reference.drawEllipse(QRect(box.left(), box.top(), box.width() - 1, box.height() - 1));
                shapes++;
            }
        }
        // Enough shapes for the view to keep its replay as an image.
        for (; shapes < kPictureCacheThreshold; shapes++) fill_rect(v, BRect(-5, -5, -2, -2));
    });
    reference.end();
    EXPECT_EQ(pixelMap(canvas.image()), pixelMap(expected));
    EXPECT_EQ(pixelMap(playedDirectly(canvas)), pixelMap(expected));
}

TEST_F(DrawingTest, PatternsPaintInTheColoursOfTheReplay) {
    Canvas canvas(4, 2);
    canvas.SetHighColor(255, 0, 0);
    canvas.SetLowColor(0, 0, 255);
    canvas.record([](BView *v) {
        fill_rect(v, BRect(0, 0, 3, 0), B_MIXED_COLORS);
        // A colour recorded in the picture holds for what follows it.
        v->SetLowColor(0, 255, 0);
        stroke_line(v, BPoint(0, 1), BPoint(3, 1), B_SOLID_LOW);
    });
    QImage image = canvas.image();
    // Column 0 is a set bit of the pattern and takes the high colour, red; column 1 is a clear bit
    // and takes the low colour. That is still blue, since the recorded change to green comes after
    // this fill and must not reach back to it.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(2, 1), QColor(0, 255, 0));
    // A pattern with a name of its own is described by that name, any other by its eight bytes in
    // decimal.
    EXPECT_EQ(pattern_text(B_SOLID_HIGH), "high");
    EXPECT_EQ(pattern_text({207, 135, 0, 0, 0, 0, 0, 255}), "207,135,0,0,0,0,0,255");
}

TEST_F(DrawingTest, BitmapsDrawAtTheirSizeAndKeepTheirPixels) {
    QImage source(3, 2, QImage::Format_RGB32);
    source.fill(QColor(0, 0, 0));
    auto *bitmap = new BBitmap(source);
    // A bitmap's bounds follow the same inclusive rule as a view's: 3 by 2 pixels end at 2,1. The
    // description checked at the end gives the size in pixels instead, 3x2.
    EXPECT_EQ(bitmap->Bounds(), BRect(0, 0, 2, 1));
    Canvas canvas(6, 4);
    canvas.record([&](BView *v) { draw_bitmap(v, bitmap, BPoint(2, 1)); });
    // The picture keeps the pixels; the bitmap is not needed afterwards.
    delete bitmap;
    EXPECT_EQ(pixelMap(canvas.image()), rows({"......", "..###.", "..###.", "......"}));
    EXPECT_EQ(canvas.picture.OperationAt(0).description, "bitmap 2,1 size 3x2");
}

TEST_F(DrawingTest, ImagesAreDecodedFromTheirContent) {
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    QByteArray png;
    QBuffer writer(&png);
    writer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&writer, "PNG"));
    // One byte of the image data changed: its chunk's checksum no longer fits.
    QByteArray damaged = png;
    // The offset of 6 skips the four letters of the chunk's type and two data bytes, so length and
    // type stay readable and only the data is wrong. An exclusive or with a non-zero value changes
    // the byte whatever it was.
    damaged[damaged.indexOf("IDAT") + 6] = char(damaged[damaged.indexOf("IDAT") + 6] ^ 0x55);

    struct Case {
        const char *name;
        QByteArray data;
        TranslationResult expected;
    } cases[] = {
        {"png", png, TranslationResult::Translated},
        {"empty", QByteArray(), TranslationResult::NoTranslator},
        {"text", QByteArray("not an image at all\n"), TranslationResult::NoTranslator},
        {"cut short", png.left(png.size() / 2), TranslationResult::NoTranslator},
        {"damaged", damaged, TranslationResult::NoTranslator},
    };
    for (Case &c : cases) {
        QBuffer device(&c.data);
        device.open(QIODevice::ReadOnly);
        // Set to null anew for each case, because a failed translation is expected to leave no
        // bitmap. In the successful case the caller owns the result and deletes it below.
        BBitmap *bitmap = nullptr;
        EXPECT_EQ(translate_bitmap(&device, &bitmap), c.expected) << c.name;
        if (c.expected == TranslationResult::Translated) {
            ASSERT_NE(bitmap, nullptr);
            EXPECT_EQ(bitmap->Bounds(), BRect(0, 0, 3, 2));
            EXPECT_EQ(bitmap->Image().pixelColor(1, 1), QColor(255, 0, 0));
        } else {
            EXPECT_EQ(bitmap, nullptr) << c.name;
        }
        delete bitmap;
    }
}

TEST_F(DrawingTest, FontsAreFoundByExactNames) {
    QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    QString family = families.first();
    // The bytes are held in a variable because constData() points into them and the pointer is
    // needed in several calls. The style's temporary further down lives just to the end of its own
    // call, which is enough there.
    QByteArray familyText = family.toUtf8();
    BFont font;
    EXPECT_EQ(font.SetFamilyAndFace("No Such Family 123", B_REGULAR_FACE), B_NAME_NOT_FOUND);
    EXPECT_EQ(font.SetFamilyAndFace(familyText.constData(), B_REGULAR_FACE), B_OK);
    EXPECT_EQ(font.Family(), family);
    EXPECT_EQ(font.SetFamilyAndStyle(familyText.constData(), "No Such Style"), B_NAME_NOT_FOUND);
    QString style = QFontDatabase::styles(family).last();
    EXPECT_EQ(font.SetFamilyAndStyle(familyText.constData(), style.toUtf8().constData()), B_OK);
    EXPECT_EQ(font.Style(), style);
    font.SetSize(22.4f);
    EXPECT_EQ(font.Size(), 22);
    // Sizes outside the permitted range are brought to its nearest end rather than refused, so a
    // negative size gives the minimum and a huge one the maximum.
    font.SetSize(-5);
    EXPECT_EQ(font.Size(), kFontSizeMinimum);
    font.SetSize(1e9f);
    EXPECT_EQ(font.Size(), kFontSizeMaximum);

    // A view takes only the parts of a font that the mask names.
    Canvas canvas(4, 4);
    BFont sized;
    sized.SetSize(30);
    // At this point the font carries the maximum size and the second font has a family of its own.
    // The view ends up with the first font's family and style and the second one's 30 pixels only
    // if each call leaves the parts outside its mask alone.
    set_view_font(&canvas, font, B_FONT_FAMILY_AND_STYLE);
    set_view_font(&canvas, sized, B_FONT_SIZE);
    EXPECT_EQ(canvas.Font().family(), family);
    EXPECT_EQ(canvas.Font().styleName(), style);
    EXPECT_EQ(canvas.Font().pixelSize(), 30);
}

TEST_F(DrawingTest, StandardFontsAreThePlatformsFontsStandIns) {
    // Drawn in the installed stand-ins of Swis721 BT and Courier10 BT, at the
    // platform's sizes; Qt's widgets and new views take the plain font.
    QString sans = installed_family("Swis721 BT");
    QString mono = installed_family("Courier10 BT");
    ASSERT_NE(sans, "Swis721 BT") << "no stand-in installed (scripts/setup.sh)";
    ASSERT_NE(mono, "Courier10 BT") << "no stand-in installed (scripts/setup.sh)";
    struct Case {
        const char *name;
        const BFont *font;
        QString family;
        int size;
        bool bold;
    };
    for (const Case &c : {Case{"plain", be_plain_font, sans, 10, false},
                          Case{"bold", be_bold_font, sans, 10, true},
                          Case{"fixed", be_fixed_font, mono, 12, false}}) {
        QFontInfo drawn(c.font->Font());
        EXPECT_EQ(drawn.family(), c.family) << c.name;
        EXPECT_EQ(drawn.pixelSize(), c.size) << c.name;
        EXPECT_EQ(drawn.bold(), c.bold) << c.name;
        EXPECT_FALSE(drawn.italic()) << c.name;
    }
    EXPECT_TRUE(QFontInfo(be_fixed_font->Font()).fixedPitch());
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), sans);
    EXPECT_EQ(QApplication::font().pixelSize(), 10);
    Canvas canvas(4, 4);
    EXPECT_EQ(canvas.Font(), be_plain_font->Font());
    EXPECT_EQ(BFont().Font(), be_plain_font->Font());
}

TEST_F(DrawingTest, PictureButtonsShowTheirStateAndSendTheirMessage) {
    // Each state's picture fills the button with its own colour.
    auto pictureOf = [](uint8 red, uint8 green, uint8 blue) {
        // The recorder's single pixel does not limit what is recorded: the ten by ten rectangle is
        // kept whole and fills the button when replayed there.
        Canvas recorder(1, 1);
        recorder.SetHighColor(red, green, blue);
        BPicture picture;
        recorder.BeginPicture(&picture);
        // Set again inside the recording, so that the colour becomes part of the picture. Without
        // this operation the fill would take the high colour of the button that replays it, and
        // the four states would look alike.
        recorder.SetHighColor(red, green, blue);
        fill_rect(&recorder, BRect(0, 0, 9, 9));
        recorder.EndPicture();
        return picture;
    };
    BPicture off = pictureOf(10, 0, 0), on = pictureOf(20, 0, 0);
    BPicture disabledOn = pictureOf(30, 0, 0), disabledOff = pictureOf(40, 0, 0);

    struct Sink : BWindow {
        Sink() : BWindow(BRect(0, 0, 49, 49), "sink", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL, 0) {}
        // Keeps the code of each message that arrives, in order, so the test can tell both what
        // the button sent and how often.
        void MessageReceived(BMessage *message) override { codes.push_back(message->what); }
        std::vector<uint32> codes;
    };
    auto *window = new Sink;
    auto *button = new BPictureButton(BRect(0, 0, 9, 9), "p", &off, &on, new BMessage(77),
                                      B_TWO_STATE_BUTTON);
    button->SetDisabledOn(&disabledOn);
    button->SetDisabledOff(&disabledOff);
    window->AddChild(button);
    // The red component alone identifies the picture shown: 10 is off, 20 on, 30 disabled on and
    // 40 disabled off.
    auto shown = [&] { return button->Widget()->grab().toImage().pixelColor(5, 5).red(); };

    EXPECT_EQ(shown(), 10);
    button->pressed();
    EXPECT_EQ(shown(), 20);  // held down: the state a release gives
    // With the pointer outside, the button shows its present state again, and a release there
    // neither changes the value nor sends a message. Only a press followed by a release inside
    // does both, once.
    button->pointerMoved(false);
    EXPECT_EQ(shown(), 10);
    button->released(false);  // let go outside: nothing happens
    EXPECT_TRUE(window->codes.empty());
    button->pressed();
    button->released(true);
    EXPECT_EQ(button->Value(), B_CONTROL_ON);
    EXPECT_EQ(window->codes, std::vector<uint32>{77});
    EXPECT_EQ(shown(), 20);
    // A disabled button chooses its picture by its value: still on, it shows 30, and after
    // SetValue turns it off, 40. The later press and release leave the list of codes at one, so
    // SetValue itself sent nothing either.
    button->SetEnabled(false);
    EXPECT_EQ(shown(), 30);
    button->SetValue(B_CONTROL_OFF);
    EXPECT_EQ(shown(), 40);
    button->pressed();  // a disabled button ignores the pointer
    button->released(true);
    EXPECT_EQ(window->codes.size(), 1u);
    window->Quit();
}

}  // namespace
