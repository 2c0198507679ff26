/*
 * Converts the source once, so drawing needs no conversion; a null source stays invalid.
 */
#include "Bitmap.h"

BBitmap::BBitmap(const QImage &source) {
    if (!source.isNull()) image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
