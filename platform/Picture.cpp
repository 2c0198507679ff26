#include "Picture.h"

#include "PictureCache.h"

void BPicture::Append(Operation operation) {
    Step step;
    step.kind = Step::kOther;
    step.other = uint32(others.size());
    others.push_back(std::move(operation));
    steps.push_back(step);
}

void BPicture::AppendFrom(const BPicture &picture, int32 index) {
    const Step &step = picture.steps[size_t(index)];
    if (step.kind == Step::kOther)
        Append(picture.others[step.other]);
    else
        Append(step);
}

void BPicture::MakeEmpty() {
    std::deque<Step>().swap(steps);
    std::vector<Operation>().swap(others);
    cacheSlot.cache.reset();
}

std::string BPicture::Describe(int32 index) const {
    const Step &step = steps[size_t(index)];
    return step.kind == Step::kOther ? others[step.other].description : describe_step(step);
}

void BPicture::Run(int32 index, Player &player) const {
    runStep(steps[size_t(index)], player);
}

void BPicture::runStep(const Step &step, Player &player) const {
    if (step.kind != Step::kOther) {
        play_step(step, player);
        return;
    }
    others[step.other].run(player);
    // The closure may have set anything on the painter.
    player.ink.penSet = false;
    player.ink.brushMode = -1;
}

BPicture::Operation BPicture::OperationAt(int32 index) const {
    return {Describe(index), [this, index](Player &player) { Run(index, player); }};
}

void BPicture::Play(Player &player) const {
    if (play_cached(*this, player, &cacheSlot.cache)) return;
    for (const Step &step : steps) runStep(step, player);
}
