#pragma once

#include <memory>
#include <stdexcept>

namespace qm {

class Clip;

/// Code and art disagree: a child, class or text field that is not there. It ends the script or handler that raised
/// it; the stage logs it and the game goes on.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Removes a clip at once and destroys it after the current event, so that its own handler may let go of it.
struct ClipRemover {
    void operator()(Clip* clip) const;
};

/// Owns a clip: one that has no parent, or a parent's child.
using ClipPtr = std::unique_ptr<Clip, ClipRemover>;

/// Refers to a clip that someone else owns, and is empty once that clip has been removed.
/// Keep one of these, never a `Clip&`, to a clip that may go before you do.
class ClipRef {
public:
    ClipRef() = default;
    ClipRef(Clip& clip);

    Clip* get() const { return clip_ ? *clip_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    /// Raises `ScriptError` when empty.
    Clip& operator*() const;
    Clip* operator->() const { return &**this; }

    /// Removes the clip, if it is still there.
    void remove();

private:
    std::shared_ptr<Clip* const> clip_;
};

} // namespace qm
