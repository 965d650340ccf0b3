/*
 * Runs game code as nested events and keeps removed clips alive until the outermost one ends.
 * `eventDepth_` counts the nesting, and errors are reported without stopping the stage.
 */
#include "runtime/Stage.h"

#include "runtime/draw/PictureCache.h"

#include <cstdio>

namespace qm {

Stage::Stage() : pictures_(std::make_unique<PictureCache>()), root_(makeHolder()) {}

Stage::~Stage() {
    // Clips let go of here join `removed_`, which is emptied while the other members still exist.
    root_.reset();
    destroyRemovedClips();
}

ClipPtr Stage::makeHolder(std::string name) {
    ClipPtr holder(new Clip(*this));
    holder->name_ = std::move(name);
    return holder;
}

void Stage::setLanguage(Language language) {
    language_ = language;
    ++languageEpoch_;
    ++revision_;
}

void Stage::catchUp(Millis time) {
    constexpr Millis kPatience{250};
    scheduler_.advanceTo(time, kPatience);
}

void Stage::dispatch(const Action& action) {
    uninterrupted(action);
    if (eventDepth_ == 0) {
        // Runs at a raised depth, so a `dispatch` made by a handler cannot end the event again.
        uninterrupted([this] { eventEnded.emit(); });
        uninterrupted([this] { destroyRemovedClips(); });
    }
}

void Stage::uninterrupted(const Action& action) {
    ++eventDepth_;
    // No exception may escape, or the depth would stay raised and no event would end.
    attempt(action);
    --eventDepth_;
}

void Stage::attempt(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillmark: script error: %s\n", error.what());
        errorRaised.emit(error.what());
    }
}

void Stage::destroyRemovedClips() {
    if (removed_.empty()) {
        return;
    }
    // Destroying a clip lets go of its children, which join the list.
    while (!removed_.empty()) {
        const auto doomed = std::exchange(removed_, {});
    }
    pictures_->dropUnloaded();
}

bool Stage::anyClipPlaying() const {
    return !playing_.empty();
}

int Stage::quietTicksAhead(int most) const {
    int quiet = most;
    for (const Clip* clip : playing_) {
        // `quiet` only shrinks, down to what the least still clip allows.
        while (quiet > 0 && !clip->holdsStillFor(quiet)) {
            --quiet;
        }
    }
    return quiet;
}

void Stage::advancePlayingClips() {
    ++tick_;
    // Scripts may change `playing_`, hence the copy. Its plain pointers need an event open around
    // this call.
    for (Clip* clip : std::vector(playing_)) {
        // A clip that another's script has just sent somewhere shows that frame first.
        if (clip->playing_ && clip->movedInTick_ != tick_) {
            // Frames count from 1: after frame 5 of 5 comes 5 % 5 + 1 = 1.
            dispatch([clip] { clip->enter(clip->frame_ % clip->totalFrames() + 1); });
        }
    }
}

} // namespace qm
