/*
 * Decides whether a replay can go through an image, brings that image up to date and draws it. The
 * cache in the caller's slot carries the image from paint to paint, with the number of operations
 * already on it and the graphic state at both ends. Every refusal leaves the player's state
 * untouched, so the caller can replay from the start.
 */
#include "PictureCache.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace {

// The largest image a cache keeps (in device pixels): a view of 4096 x 4096.
constexpr qint64 kMaximumPixels = qint64(4096) * 4096;

bool sameState(const DrawingState &a, const DrawingState &b) {
    return a.high == b.high && a.low == b.low && a.penSize == b.penSize && a.font == b.font;
}

}  // namespace

class PictureCache {
public:
    QImage image;
    int32 played = 0;
    DrawingState start;  // the state the replay began with
    DrawingState after;  // the state after the operations played so far
};

bool play_cached(const BPicture &picture, BPicture::Player &player,
                 std::shared_ptr<PictureCache> *slot) {
    int32 count = picture.CountOperations();
    if (count < kPictureCacheThreshold) return false;
    QPainter &painter = player.painter;
    QPaintDevice *device = painter.device();
    if (!device || !painter.transform().isIdentity()) return false;
    qreal ratio = device->devicePixelRatioF();
    // Device pixels: a width of 101 at ratio 1.5 gives 151.5, rounded to 152.
    QSize size(qRound(device->width() * ratio), qRound(device->height() * ratio));
    if (size.isEmpty() || qint64(size.width()) * size.height() > kMaximumPixels) return false;

    if (!*slot) *slot = std::make_shared<PictureCache>();
    PictureCache &cache = **slot;
    if (cache.image.size() != size || cache.image.devicePixelRatio() != ratio ||
        cache.played > count || !sameState(cache.start, player.state)) {
        cache.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        // The null image keeps its empty size, so the next replay tries again.
        if (cache.image.isNull()) return false;
        cache.image.setDevicePixelRatio(ratio);
        cache.image.fill(Qt::transparent);
        cache.played = 0;
        cache.start = player.state;
        cache.after = player.state;
    }
    if (cache.played < count) {
        QPainter imagePainter(&cache.image);
        imagePainter.setRenderHint(QPainter::Antialiasing, false);
        imagePainter.setRenderHint(QPainter::TextAntialiasing, true);
        // Resumes from the state reached earlier, so recorded colour changes still hold: with 300
        // played of 320, only 300 to 319 run.
        BPicture::Player imagePlayer{imagePainter, cache.after};
        for (int32 i = cache.played; i < count; i++) picture.Run(i, imagePlayer);
        cache.after = imagePlayer.state;
        cache.played = count;
    }
    painter.drawImage(QPointF(0, 0), cache.image);
    // Leaves the player as a direct replay would.
    player.state = cache.after;
    return true;
}
