#include "Translation.h"

#include <array>
#include <cstring>

#include <QIODevice>
#include <QImageReader>

namespace {

// PNG files are checked before they are decoded: the PNG library reports a
// file that is cut short or damaged by writing to standard error itself,
// which would land among the program's own messages. A file whose chunks are
// all complete, with intact checksums on the chunks the decoder needs, up to
// the closing chunk, reaches the decoder; any other is no image it can read.

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qint64 kPngSignatureLength = 8;

uint32 crcStep(uint32 crc, const char *data, qint64 length) {
    static const std::array<uint32, 256> table = [] {
        std::array<uint32, 256> made{};
        for (uint32 n = 0; n < 256; n++) {
            uint32 c = n;
            for (int k = 0; k < 8; k++) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    for (qint64 i = 0; i < length; i++) crc = table[(crc ^ uint8(data[i])) & 0xff] ^ (crc >> 8);
    return crc;
}

uint32 bigEndian(const char *bytes) {
    return (uint32(uint8(bytes[0])) << 24) | (uint32(uint8(bytes[1])) << 16) |
           (uint32(uint8(bytes[2])) << 8) | uint32(uint8(bytes[3]));
}

bool readFully(QIODevice *device, char *buffer, qint64 length) {
    return device->read(buffer, length) == length;
}

bool isPng(QIODevice *device) {
    QByteArray start = device->peek(kPngSignatureLength);
    return start.size() == kPngSignatureLength &&
           memcmp(start.constData(), kPngSignature, size_t(kPngSignatureLength)) == 0;
}

// Reads the chunks from the device's position on; the position is put back.
bool pngIsIntact(QIODevice *device) {
    qint64 start = device->pos();
    bool intact = false;
    char header[8];
    char buffer[65536];
    if (device->read(buffer, kPngSignatureLength) == kPngSignatureLength) {
        while (readFully(device, header, 8)) {
            uint32 length = bigEndian(header);
            if (length > 0x7fffffffu) break;
            uint32 crc = crcStep(0xffffffffu, header + 4, 4);
            qint64 left = length;
            while (left > 0) {
                qint64 piece = left < qint64(sizeof buffer) ? left : qint64(sizeof buffer);
                if (!readFully(device, buffer, piece)) break;
                crc = crcStep(crc, buffer, piece);
                left -= piece;
            }
            char stored[4];
            if (left > 0 || !readFully(device, stored, 4)) break;
            // A lower-case first letter marks a chunk the decoder may skip;
            // only the others must be intact.
            bool critical = (header[4] & 0x20) == 0;
            if (critical && (crc ^ 0xffffffffu) != bigEndian(stored)) break;
            if (memcmp(header + 4, "IEND", 4) == 0) {
                intact = true;
                break;
            }
        }
    }
    device->seek(start);
    return intact;
}

}  // namespace

TranslationResult translate_bitmap(QIODevice *device, BBitmap **bitmap) {
    *bitmap = nullptr;
    if (QImageReader::supportedImageFormats().isEmpty()) return TranslationResult::NoRoster;
    if (isPng(device) && !pngIsIntact(device)) return TranslationResult::NoTranslator;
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
