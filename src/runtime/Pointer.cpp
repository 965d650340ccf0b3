/*
 * Finds the clip at a point and sends events from it up through its parents. Press, move and
 * release first go through arriveAt, which moves the pointer, tells the clip just left and then
 * searches again. The path starts at the deepest clip, while the event names the target that
 * targetOf picks, so the two can differ. Hover, press and focus are held as ClipRefs, which empty
 * when a handler removes the clip.
 */
#include "runtime/Pointer.h"

#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Utf8.h"
#include "runtime/draw/PictureCache.h"

namespace qm {
namespace {

/// Shadows and glows are fainter than this.
constexpr double kSolidAlpha = 0.4;

// Counts the edges to the right of the point; an odd number means inside. The modulo closes the
// outline from its last point to its first.
bool inside(const std::vector<Point>& outline, Point p) {
    bool in = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i];
        const Point b = outline[(i + 1) % outline.size()];
        // The first half asks for ends on different sides of the point's height, which also keeps
        // the division from meeting a level edge.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            in = !in;
        }
    }
    return in;
}

// Measures how far the point lies beyond the straight part of each side. In a 100 by 40 box with
// radius 10, a point 48 right of and 18 below the centre gives 8 and 8, about 11.3 from the
// corner's centre, so it is outside.
bool inside(const Mask& mask, Point p) {
    const Point centre = mask.box.centre();
    const double dx = std::max(0.0, std::abs(p.x - centre.x) - (mask.box.width / 2 - mask.radius));
    const double dy = std::max(0.0, std::abs(p.y - centre.y) - (mask.box.height / 2 - mask.radius));
    return mask.box.contains(p) && std::hypot(dx, dy) <= mask.radius + 1e-9;
}

template <class Test>
Clip* nearest(Clip* clip, Test test) {
    while (clip && !test(*clip)) {
        clip = clip->parent();
    }
    return clip;
}

// A clip without a parent passes the test, so the search cannot come back null.
Clip& targetOf(Clip& deepest) {
    return *nearest(&deepest, [](const Clip& clip) { return !clip.name().empty() || !clip.parent(); });
}

bool editable(const Clip& clip) {
    return clip.textField() && clip.textField()->editable();
}

} // namespace

bool Pointer::artCovers(const Clip& clip, Point local) const {
    if (const PictureArt* art = clip.picture()) {
        if (!art->box.contains(local)) {
            return false;
        }
        // The position goes out as a share of the box, from 0 to 1. The check above has already
        // turned away boxes without size, so neither division is by zero.
        const Point share{(local.x - art->box.x) / art->box.width, (local.y - art->box.y) / art->box.height};
        return stage_.pictures().alphaAt(clip.sharedBundle(), art->picture, share) >= kSolidAlpha;
    }
    if (const HitArea* area = clip.hitArea()) {
        return inside(area->outline, local);
    }
    return clip.textField() && clip.textField()->art().box.contains(local);
}

// Searches from the front child to the back and tries the clip's own art last. A clip that is
// hidden, takes no input, is squashed flat or is masked at this point closes its whole subtree.
Clip* Pointer::hit(Clip& clip, Point inParent, bool artTakesInput) const {
    const auto toLocal = clip.visible_ && clip.input_ ? clip.matrix_.inverted() : std::nullopt;
    if (!toLocal) {
        return nullptr;
    }
    const Point local = toLocal->map(inParent);
    if (clip.mask_ && !inside(*clip.mask_, local)) {
        return nullptr;
    }
    // A name lets this clip's art answer, and that of unnamed clips below it. Without ownInput_
    // the permission ends here, until a named child takes it up again.
    artTakesInput = clip.ownInput_ && (artTakesInput || !clip.name_.empty());
    // Such a clip answers as one piece: a hit on any child is reported as the clip itself.
    const bool whole = clip.button_ || !clip.childrenInput_;
    if (whole && !artTakesInput) {
        return nullptr;
    }
    // A caption gives way to the button that it is written over.
    Clip* caption = nullptr;
    for (auto child = clip.children_.rbegin(); child != clip.children_.rend(); ++child) {
        Clip* found = hit(**child, local, artTakesInput);
        if (found && whole) {
            return &clip;
        }
        // Only a direct child that is a read-only field without listeners is held back. The
        // foremost one is returned if no other child answers.
        if (found == child->get() && found->textField() && !editable(*found) && found->listeners_.empty()) {
            caption = caption ? caption : found;
        } else if (found) {
            return found;
        }
    }
    if (caption) {
        return caption;
    }
    return artTakesInput && artCovers(clip, local) ? &clip : nullptr;
}

Clip& Pointer::deepestAt(Point at) const {
    Clip* found = kStageBox.contains(at) ? hit(stage_.root(), at, true) : nullptr;
    return found ? *found : stage_.root();
}

// The remembered hit serves while its clip exists, the input revision is unchanged and the pointer
// has not moved.
Clip& Pointer::deepestUnderPointer() const {
    // Asked every frame for the cursor and the lit button, while the clips that take input mostly stand still.
    if (Clip* known = lastHit_.found.get();
        known && lastHit_.inputRevision == stage_.inputRevision() && lastHit_.at == position_) {
        return *known;
    }
    Clip& deepest = deepestAt(position_);
    lastHit_ = {stage_.inputRevision(), position_, deepest};
    return deepest;
}

Clip& Pointer::targetAt(Point at) const {
    return targetOf(deepestAt(at));
}

void Pointer::send(Input kind, Clip& deepest) {
    const InputEvent event{kind, targetOf(deepest), position_};
    // The path is gathered before anyone is told, since a handler may take clips out of the tree
    // and so cut the way up.
    std::vector<Clip*> path;
    for (Clip* clip = &deepest; clip; clip = clip->parent()) {
        path.push_back(clip);
    }
    for (Clip* clip : path) {
        clip->notify(event);
    }
}

void Pointer::pointAt(Clip* target) {
    Clip* const before = over_.get();
    // Changed before Out is sent, so that handlers already find the new state.
    over_ = target ? ClipRef(*target) : ClipRef();
    if (before && before != target) {
        send(Input::Out, *before);
    }
}

Clip& Pointer::arriveAt(Point at) {
    position_ = at;
    hovering_ = true;
    ++stage_.revision_;
    pointAt(&targetAt(at));
    // Asked again, since a handler of the clip just left may have changed the stage.
    return deepestAt(at);
}

void Pointer::press(Point at) {
    stage_.dispatch([&] {
        Clip& deepest = arriveAt(at);
        down_ = true;
        pressed_ = targetOf(deepest);
        setFocus(editable(deepest) ? &deepest : nullptr);
        send(Input::Press, deepest);
    });
}

void Pointer::move(Point to) {
    stage_.dispatch([&] { send(Input::Move, arriveAt(to)); });
}

void Pointer::release(Point at) {
    stage_.dispatch([&] {
        Clip& deepest = arriveAt(at);
        // Taken out before the release handlers run, but still a reference: if one of them removes
        // the pressed clip, it empties and no click follows.
        const ClipRef pressed = std::exchange(pressed_, {});
        Clip& target = targetOf(deepest);
        down_ = false;
        send(Input::Release, deepest);
        if (pressed.get() == &target) {
            // If only the deepest clip has gone, the click starts at its target instead.
            send(Input::Click, deepest.removed() ? target : deepest);
        }
    });
}

void Pointer::leave() {
    stage_.dispatch([&] {
        // Read first, because pointAt empties over_ and StageLeave still has to start from that
        // clip.
        Clip* const last = over_.get();
        lift();
        pointAt(nullptr);
        send(Input::StageLeave, last ? *last : stage_.root());
    });
}

// over_ stays set, so the clip gets its Out when the pointer next arrives at another target.
void Pointer::lift() {
    hovering_ = false;
    ++stage_.revision_;
}

bool Pointer::showsHand() const {
    return hovering_ && nearest(&deepestUnderPointer(), [](const Clip& clip) { return clip.handCursor(); });
}

const Clip* Pointer::litButton() const {
    return hovering_ ? nearest(&deepestUnderPointer(), [](const Clip& clip) { return clip.isButton(); }) : nullptr;
}

// Sliding off the pressed target while held down raises the button again, and sliding back dips
// it.
const Clip* Pointer::dippedButton() const {
    return down_ && pressed_.get() == &targetOf(deepestUnderPointer()) ? litButton() : nullptr;
}

// A hidden field only loses the keyboard for as long as it is hidden, since focused_ keeps it.
Clip* Pointer::focused() const {
    return focused_ && focused_->showing() ? focused_.get() : nullptr;
}

void Pointer::setFocus(Clip* field) {
    Clip* const before = focused_.get();
    if (field == before) {
        return;
    }
    focused_ = field ? ClipRef(*field) : ClipRef();
    ++stage_.revision_;
    stage_.dispatch([&] {
        if (before) {
            send(Input::FocusOut, *before);
        }
        if (field) {
            send(Input::FocusIn, *field);
        }
    });
}

void Pointer::typeText(std::string_view text) {
    if (const Clip* field = focused()) {
        replaceText(field->text().append(text));
    }
}

// Removes one UTF-8 code point: the loop drops the trailing bytes and the substr below drops the
// lead byte. Of the two bytes C3 A9, A9 goes first and then C3. With empty text the size wraps to
// the largest count, and the result is empty again.
void Pointer::eraseLast() {
    if (const Clip* field = focused()) {
        std::string text = field->text();
        const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
        while (!text.empty() && continuesCharacter(text.back())) {
            text.pop_back();
        }
        replaceText(text.substr(0, text.size() - 1));
    }
}

void Pointer::replaceText(std::string_view text) {
    stage_.dispatch([&] {
        // Asked again inside the event. TextChanged is sent even when the cut leaves the text as
        // it was.
        if (Clip* field = focused()) {
            field->setText(firstCharacters(text, field->requireText().art().inputLength));
            send(Input::TextChanged, *field);
        }
    });
}

} // namespace qm
