// The test agent's action for checking drawings pixel by pixel (TestAgent.h):
//
//   dump-pixels NAME X1 Y1 X2 Y2 [R,G,B ...]
//       the view's pixels from X1,Y1 to X2,Y2 (edges included) as it shows
//       them now (the same grab the `grab` action saves as PNG): one line per
//       row, one character per pixel, then one line per colour telling which
//       character stands for it; characters are given in the order the
//       colours first appear, row by row, so a map reads the same whatever
//       the colours are.
//       With colours given, each pixel shows as the given colour nearest to
//       it (characters in the order given), and a last line says whether
//       any pixel lies between them ("blended: some" or "blended: none"):
//       smoothed text is checked by where its ink is, not by the shades of
//       its edges.
//   dump-font NAME
//       the family, style and size (in pixels) of the view's drawing font.
//   dump-drawn-font NAME
//       the installed face and the size that Qt draws the view's drawing
//       font with.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QWidget>

#include "TestAgent.h"
#include "View.h"

using namespace TestAgent;

namespace {

const char kMapCharacters[] = ".#o+*x=%@&$abcdefghijklmnopqrstuvwxyz";

// A colour word "R,G,B", each part 0 to 255.
bool colorWord(const std::string &word, QRgb *color) {
    int red, green, blue;
    char end;
    if (sscanf(word.c_str(), "%d,%d,%d%c", &red, &green, &blue, &end) != 3) return false;
    if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255) return false;
    *color = qRgb(red, green, blue);
    return true;
}

// The colour of the list nearest to `color` (the first of equally near ones).
QRgb nearest(const std::vector<QRgb> &colors, QRgb color) {
    QRgb best = colors.front();
    int bestDistance = -1;
    for (QRgb candidate : colors) {
        int dr = qRed(candidate) - qRed(color), dg = qGreen(candidate) - qGreen(color),
            db = qBlue(candidate) - qBlue(color);
        int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

void TestAgent::addDrawingActions() {
    addAction("dump-font", 1, 1, "NAME", [](const Step &step) {
        BView *view = findView(step.word(1));
        if (!view) return Result::again("no view named '" + step.word(1) + "'");
        const QFont &font = view->Font();
        std::string size = font.pixelSize() > 0 ? std::to_string(font.pixelSize())
                                                : "default";
        print("font " + step.word(1) + " family=\"" + font.family().toStdString() + "\" style=\"" +
              font.styleName().toStdString() + "\" size=" + size);
        return Result::done();
    });
    addAction("dump-drawn-font", 1, 1, "NAME", [](const Step &step) {
        BView *view = findView(step.word(1));
        if (!view) return Result::again("no view named '" + step.word(1) + "'");
        QFontInfo drawn(view->Font());
        print("drawn font " + step.word(1) + " \"" + drawn.family().toStdString() + " " +
              drawn.styleName().toStdString() + "\" size=" + std::to_string(drawn.pixelSize()));
        return Result::done();
    });
    addAction("dump-pixels", 5, -1, "NAME X1 Y1 X2 Y2 [R,G,B ...]", [](const Step &step) {
        BView *view = findView(step.word(1));
        if (!view) return Result::again("no view named '" + step.word(1) + "'");
        double edges[4];
        std::string error;
        for (size_t i = 0; i < 4; i++) {
            if (!number(step, i + 2, &edges[i], &error)) return Result::failed(error);
        }
        int left = int(edges[0]), top = int(edges[1]), right = int(edges[2]), bottom = int(edges[3]);
        QImage image = view->Widget()->grab().toImage();
        if (right < left || bottom < top || !image.valid(left, top) || !image.valid(right, bottom))
            return Result::failed("the area does not lie inside the view");
        std::vector<QRgb> given;
        for (size_t i = 6; i < step.count(); i++) {
            QRgb color;
            if (!colorWord(step.word(i), &color)) return Result::failed("'" + step.word(i) + "' is no R,G,B");
            given.push_back(color);
        }
        if (given.size() + 1 >= sizeof kMapCharacters) return Result::failed("too many colours for one map");
        print("pixels " + step.word(1) + " " + std::to_string(left) + "," + std::to_string(top) +
              " to " + std::to_string(right) + "," + std::to_string(bottom));
        std::map<QRgb, char> characters;
        std::vector<QRgb> order;
        for (QRgb color : given) {
            characters.emplace(color, kMapCharacters[order.size()]);
            order.push_back(color);
        }
        bool blended = false;
        for (int y = top; y <= bottom; y++) {
            std::string row = "  ";
            for (int x = left; x <= right; x++) {
                QRgb color = image.pixel(x, y) | 0xff000000u;
                if (!given.empty()) {
                    if (!characters.count(color)) blended = true;
                    color = nearest(given, color);
                }
                auto found = characters.find(color);
                if (found == characters.end()) {
                    if (order.size() + 1 >= sizeof kMapCharacters)
                        return Result::failed("too many colours for one map");
                    found = characters.emplace(color, kMapCharacters[order.size()]).first;
                    order.push_back(color);
                }
                row += found->second;
            }
            print(row);
        }
        for (QRgb color : order) {
            print("  " + std::string(1, characters[color]) + " " + std::to_string(qRed(color)) + "," +
                  std::to_string(qGreen(color)) + "," + std::to_string(qBlue(color)));
        }
        if (!given.empty()) print(std::string("  blended: ") + (blended ? "some" : "none"));
        return Result::done();
    });
}
