#include "Picture.h"

void BPicture::Play(Player &player) const {
    for (const Operation &operation : operations) operation.run(player);
}
