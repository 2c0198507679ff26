#include "Translation.h"

#include <QImageReader>

TranslationResult translate_bitmap(QIODevice *device, BBitmap **bitmap) {
    *bitmap = nullptr;
    if (QImageReader::supportedImageFormats().isEmpty()) return TranslationResult::NoRoster;
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    QImage image;
    if (!reader.read(&image) || image.isNull()) return TranslationResult::NoTranslator;
    BBitmap *made = new BBitmap(image);
    if (!made->IsValid()) {
        delete made;
        return TranslationResult::NoBitmap;
    }
    *bitmap = made;
    return TranslationResult::Translated;
}
