#pragma once

#include "runtime/ClipRef.h"
#include "runtime/Input.h"

#include <cstdint>
#include <string>

namespace qm {

class Stage;

/// The one mouse or finger, and the keyboard focus that follows it. Each action is one event of the stage.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    void press(Point at);
    void move(Point to);
    void release(Point at);
    /// The mouse has left the window.
    void leave();
    /// A finger has lifted and points at nothing: no button stays lit. No clip is told.
    void lift();

    /// Where it last was, in stage units.
    Point position() const { return position_; }
    bool down() const { return down_; }

    /// The clip that a tap at this point would go to; the stage's root when it meets nothing.
    Clip& targetAt(Point at) const;

    /// Whether the clip now under the pointer, or one above it, asks for the hand cursor.
    bool showsHand() const;
    /// The buttons to draw lit and dipped, if any.
    const Clip* litButton() const;
    const Clip* dippedButton() const;

    /// The editable field that has the keyboard. A press gives it to the field under the pointer, or takes it away.
    Clip* focused() const;
    void setFocus(Clip* field);
    /// Edits of the focused field, cut to its length. Without one they do nothing.
    void typeText(std::string_view text);
    void eraseLast();
    void replaceText(std::string_view text);

private:
    Clip& deepestAt(Point at) const;
    Clip& deepestUnderPointer() const;
    Clip* hit(Clip& clip, Point inParent, bool artTakesInput) const;
    bool artCovers(const Clip& clip, Point local) const;
    Clip& arriveAt(Point at);
    void pointAt(Clip* target);
    void send(Input kind, Clip& deepest);

    Stage& stage_;
    Point position_;
    bool down_ = false;
    bool hovering_ = false;
    ClipRef over_;
    ClipRef pressed_;
    ClipRef focused_;

    struct Hit {
        std::uint64_t inputRevision = 0;
        Point at;
        ClipRef found;
    };
    mutable Hit lastHit_; ///< Of `deepestUnderPointer`, good while what takes input stays as it was.
};

} // namespace qm
