// A bitmap: decoded pixels that a view can draw (Drawing.h).
//
// The pixels are a QImage in premultiplied 32-bit ARGB, the format Qt's
// painter draws fastest. A QImage, unlike a QPixmap, may be made and read on
// any thread, so images are decoded on the interpreter's thread and only
// drawn on the GUI thread. Copies share the pixels.
#pragma once

#include <QImage>

#include "Rect.h"

class BBitmap {
public:
    // Takes the image, converted to the drawing format; an image that cannot
    // be converted (no memory) leaves the bitmap invalid.
    explicit BBitmap(const QImage &image);

    bool IsValid() const { return !image.isNull(); }
    // 0,0 to width - 1, height - 1: the pixels the bitmap covers.
    BRect Bounds() const { return BRect(0, 0, float(image.width() - 1), float(image.height() - 1)); }
    const QImage &Image() const { return image; }

private:
    QImage image;
};
