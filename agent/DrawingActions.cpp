// The test agent's action for checking drawings pixel by pixel (TestAgent.h):
//
//   dump-pixels NAME X1 Y1 X2 Y2
//       the view's pixels from X1,Y1 to X2,Y2 (edges included) as it shows
//       them now (the same grab the `grab` action saves as PNG): one line per
//       row, one character per pixel, then one line per colour telling which
//       character stands for it; characters are given in the order the
//       colours first appear, row by row, so a map reads the same whatever
//       the colours are.
//   dump-font NAME
//       the family, style and size (in pixels) of the view's drawing font.
#include <map>
#include <string>

#include <QFont>
#include <QImage>
#include <QWidget>

#include "TestAgent.h"
#include "View.h"

using namespace TestAgent;

namespace {

const char kMapCharacters[] = ".#o+*x=%@&$abcdefghijklmnopqrstuvwxyz";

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
    addAction("dump-pixels", 5, 5, "NAME X1 Y1 X2 Y2", [](const Step &step) {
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
        print("pixels " + step.word(1) + " " + std::to_string(left) + "," + std::to_string(top) +
              " to " + std::to_string(right) + "," + std::to_string(bottom));
        std::map<QRgb, char> characters;
        std::vector<QRgb> order;
        for (int y = top; y <= bottom; y++) {
            std::string row = "  ";
            for (int x = left; x <= right; x++) {
                QRgb color = image.pixel(x, y) | 0xff000000u;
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
        return Result::done();
    });
}
