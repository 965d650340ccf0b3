/*
 * Hands a released clip to the stage's removed list instead of deleting it, and checks that a
 * referred clip is still there before it is used.
 */
#include "runtime/ClipRef.h"

#include "runtime/Stage.h"

namespace qm {

void ClipRemover::operator()(Clip* clip) const {
    clip->parent_ = nullptr;
    clip->stage().removed_.emplace_back(clip);
    clip->retire();
}

ClipRef::ClipRef(Clip& clip) : clip_(clip.self_) {}

Clip& ClipRef::operator*() const {
    if (!get()) {
        throw ScriptError("a clip was used that is not there");
    }
    return *get();
}

void ClipRef::remove() {
    if (Clip* clip = get()) {
        clip->remove();
    }
    clip_.reset();
}

} // namespace qm
