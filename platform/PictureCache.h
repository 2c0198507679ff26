// The replay of a long picture, kept as an image between paints.
//
// A view replays its whole picture whenever it paints, and a program that
// draws in a loop makes the picture grow while the view keeps painting: with
// plain replays every paint would cost as much as all the drawing so far. A
// picture with many operations therefore keeps what it last played as an
// image (transparent where nothing was drawn, so the view colour still shows
// behind it) together with the graphic state reached at its end; the next
// replay draws only the operations appended since, onto that image, and
// copies the image to the painter.
//
// The image is made anew when the picture was emptied, when the paint device
// changed its size, and when the replay starts from other colours or another
// font than the image was made with. Painters with a transformation play the
// picture directly, and so do pictures of few operations.
#pragma once

#include <memory>

#include "Picture.h"

class PictureCache;

// Fewest operations for which a picture keeps an image.
constexpr int32 kPictureCacheThreshold = 256;

// Plays `picture` through its cache in *slot (made when needed); false when
// the cache does not apply and the caller plays the operations itself.
bool play_cached(const BPicture &picture, BPicture::Player &player,
                 std::shared_ptr<PictureCache> *slot);
