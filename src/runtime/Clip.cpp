// A clip's life and its place in the tree. Its frames are in ClipFrames.cpp, its geometry in ClipPlace.cpp.
#include "runtime/Clip.h"

#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace qm {
namespace {

// Stands in until a real timeline is set, so that className() and totalFrames() need no null
// check.
const Timeline kNoTimeline;

} // namespace

Clip::Clip(Stage& stage) : self_(std::make_shared<Clip*>(this)), timeline_(&kNoTimeline), scope_(stage) {}

Clip::~Clip() {
    // Last in, first out, while the children they may refer to are still there.
    while (!companions_.empty()) {
        companions_.pop_back();
    }
}

// Ends the clip and all it holds, children included. A second call does nothing, because removed()
// is true from the first on.
void Clip::retire() {
    if (removed()) {
        return;
    }
    // Must come before self_ is cleared: setPlaying ignores a removed clip, which would leave this
    // one in the stage's list of playing clips.
    setPlaying(false);
    *self_ = nullptr;
    for (const auto& weak : listeners_) {
        Task(weak).cancel();
    }
    for (const ClipPtr& child : children_) {
        child->retire();
    }
    scope_.close();
    changed();
}

void Clip::changed() const {
    if (parent_ && !parent_->showing()) {
        // What changes where it cannot show, as a hint's arrow bobbing in a hidden holder, is only marked, to be
        // drawn afresh once it shows: the screen and what a tap reaches stay as they were.
        for (const Clip* clip = this; clip; clip = clip->parent_) {
            // With the stage at revision 7 the marks read 8, the number the next visible change
            // will take, while the stage itself stays at 7.
            clip->changedAt_ = stage().revision_ + 1;
            // The nearest hidden holder is marked too, and then the walk ends, since nothing above
            // it looks different.
            if (clip != this && !clip->visible_) {
                break;
            }
        }
        return;
    }
    const std::uint64_t revision = ++stage().revision_;
    // A tap never reaches into what is hidden or takes no input, so the pendulums and glints that swing there
    // leave the pointer's answers as they were.
    bool reachable = true;
    // Every holder up to the root takes the same revision, so a change deep inside can be noticed
    // from the top.
    for (const Clip* clip = this; clip; clip = clip->parent_) {
        clip->changedAt_ = revision;
        reachable = reachable && clip->visible_ && clip->input_;
    }
    if (reachable) {
        ++stage().inputRevision_;
    }
}

void Clip::markHeldAsChanged(std::uint64_t revision) const {
    for (const ClipPtr& child : children_) {
        child->changedAt_ = revision;
        child->markHeldAsChanged(revision);
    }
}

// Unnamed clips add neither a word nor a dot: "root", an unnamed clip and "box" give "root.box".
std::string Clip::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name_.empty() ? above + name_ : above + '.' + name_;
}

const Bundle& Clip::bundle() const {
    if (!bundle_) {
        throw ScriptError('"' + path() + "\" comes from no bundle");
    }
    return *bundle_;
}

// Of children with the same name the frontmost wins. Only when no direct child matches are the
// unnamed ones searched, from back to front.
Clip* Clip::findNamed(std::string_view name) const {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if ((*child)->name_ == name) {
            return child->get();
        }
    }
    for (const ClipPtr& child : children_) {
        if (Clip* found = child->name_.empty() ? child->findNamed(name) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

// For "a.b.c" it finds "a" and asks that clip for "b.c". It does not go back to try another "a"
// when the rest is missing. An empty path, or one ending in a dot, finds nothing.
Clip* Clip::find(std::string_view path) const {
    const auto dot = path.find('.');
    Clip* first = path.empty() ? nullptr : findNamed(path.substr(0, dot));
    return first && dot != std::string_view::npos ? first->find(path.substr(dot + 1)) : first;
}

Clip& Clip::child(std::string_view path) const {
    if (Clip* found = find(path)) {
        return *found;
    }
    throw ScriptError('"' + this->path() + "\" has no child \"" + std::string(path) + "\" on frame " +
                      std::to_string(frame_));
}

bool Clip::contains(const Clip& clip) const {
    return &clip == this || (clip.parent_ && contains(*clip.parent_));
}

// A copy to loop over while scripts, set-ups or removals change children_ itself.
std::vector<Clip*> Clip::childList() const {
    std::vector<Clip*> list;
    list.reserve(children_.size());
    for (const ClipPtr& child : children_) {
        list.push_back(child.get());
    }
    return list;
}

Clip& Clip::addChild(ClipPtr child) {
    return addChildAt(std::move(child), children_.size());
}

Clip& Clip::addChildAt(ClipPtr child, std::size_t depth) {
    // A clip that holds this one, or is this one, would close the tree into a ring, and walks such
    // as path() would never end.
    if (!child || child->contains(*this)) {
        throw ScriptError('"' + path() + "\" was given no clip, or one that holds it");
    }
    Clip& added = *child;
    added.parent_ = this;
    // A depth past the end means the top: 9 among 3 children inserts at 3.
    children_.insert(children_.begin() + std::ptrdiff_t(std::min(depth, children_.size())), std::move(child));
    if (removed()) {
        added.retire();
    }
    changed();
    return added;
}

ClipPtr Clip::detach() {
    if (!parent_) {
        return nullptr;
    }
    Clip* const from = std::exchange(parent_, nullptr);
    auto& siblings = from->children_;
    const auto place = std::ranges::find(siblings, this, &ClipPtr::get);
    // Ownership is taken out before the slot is erased, or the erasure would destroy the clip.
    ClipPtr self = std::move(*place);
    siblings.erase(place);
    // From here on it counts as added by code: when it is put back somewhere, no timeline poses it
    // or takes it away.
    placement_ = nullptr;
    from->changed();
    changed();
    return self;
}

void Clip::remove() {
    detach().reset();
}

void Clip::removeAddedChildren() {
    for (Clip* child : childList()) {
        if (!child->placement_) {
            child->remove();
        }
    }
}

void Clip::bringToFront() {
    if (parent_) {
        auto& siblings = parent_->children_;
        const auto place = std::ranges::find(siblings, this, &ClipPtr::get);
        // Raising B in A, B, C, D gives A, C, D, B; the others keep their order. The raised_ mark
        // then stops placeChildren from using this clip as a guide to where new children go.
        std::rotate(place, place + 1, siblings.end());
        raised_ = true;
        changed();
    }
}

void Clip::setInput(bool on) {
    input_ = on;
    // Counted here because changed() skips a clip that takes no input, so switching off would
    // otherwise leave the pointer's answers stale.
    ++stage().inputRevision_;
    changed();
}

void Clip::setOwnInput(bool on) {
    ownInput_ = on;
    changed();
}

void Clip::setChildrenInput(bool on) {
    childrenInput_ = on;
    changed();
}

void Clip::setHandCursor(bool on) {
    handCursor_ = on;
}

void Clip::setButton(bool on) {
    button_ = on;
    changed();
}

Task Clip::on(Input kind, InputHandler handler, std::string_view name) {
    return scope_.on(*this, kind, std::move(handler), name);
}

void Clip::notify(const InputEvent& event) {
    // Loops over a copy, since a handler may add or drop listeners. One that an earlier handler
    // ended is still in the copy, hence the check of ended.
    for (const auto& weak : std::vector(listeners_)) {
        if (const auto listener = weak.lock(); listener && !listener->ended && listener->kind == event.kind) {
            // A copy runs, since the handler may replace itself.
            stage().dispatch([&event, handler = listener->handler] { handler(event); });
        }
    }
}

// A clip's own language counts only while its epoch equals the stage's. After that the nearest
// holder with a current one decides, and the stage last of all.
Language Clip::language() const {
    if (languageEpoch_ == stage().languageEpoch_) {
        return language_;
    }
    return parent_ ? parent_->language() : stage().language();
}

TextField& Clip::requireText() const {
    if (!textField_) {
        throw ScriptError('"' + path() + "\" is not a text");
    }
    return *textField_;
}

std::string Clip::text() const {
    return requireText().text();
}

void Clip::setText(std::string text) {
    requireText().setText(std::move(text));
    changed();
}

void Clip::setTextId(std::string id) {
    requireText().setTextId(std::move(id));
    changed();
}

void Clip::setArgument(std::string name, std::string value) {
    requireText().setArgument(std::move(name), std::move(value));
    changed();
}

} // namespace qm
