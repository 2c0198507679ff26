/*
 * Replays a recorded picture, from its cached image when play_cached accepts it.
 */
#include "Picture.h"

#include "PictureCache.h"

void BPicture::Play(Player &player) const {
    if (play_cached(*this, player, &cacheSlot.cache)) return;
    for (const Operation &operation : operations) operation.run(player);
}
