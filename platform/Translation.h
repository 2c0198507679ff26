// Image files into bitmaps, the format read from the file's content (a name
// without a suffix, or with a wrong one, loads all the same), through the
// image readers Qt has: those built in (PNG, BMP, ...) and its plugins (JPEG,
// GIF, ...).
//
// Runs on any thread. Qt refuses images whose pixels would need more memory
// than its reading limit, so a file that claims an absurd size fails as one
// that cannot be read.
#pragma once

#include "Bitmap.h"

class QIODevice;

enum class TranslationResult {
    Translated,    // *bitmap holds the image
    NoRoster,      // no image reader is available at all
    NoTranslator,  // no reader understood the data (not an image, damaged, cut short, too large)
    NoBitmap,      // the image was read but could not be turned into a bitmap
};

// Reads the image from the open device. *bitmap is set only when the result
// is Translated; the caller owns it.
TranslationResult translate_bitmap(QIODevice *device, BBitmap **bitmap);
