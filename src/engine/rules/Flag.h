#pragma once

#include <functional>
#include <set>
#include <string>

namespace qm {

/// One fact of a game in progress, named by its key in the saved game. Flags start false and only ever become true.
struct Flag {
    std::string key;

    /// False for the flag that a table leaves out.
    bool named() const { return !key.empty(); }

    friend auto operator<=>(const Flag&, const Flag&) = default;
};

/// An object was picked up.
Flag obj_taken(int number);
/// An item was used, or a step done.
Flag i_hit(int number);
/// A lock or a puzzle is open.
Flag puzzlesolved(int number);

/// The flags that are true.
using Flags = std::set<Flag>;

/// A condition on flags, written as one would say it: `i_hit(8) && !i_hit(9)`. Left out of a table, it always holds.
class When {
public:
    When() = default;
    When(Flag flag);
    explicit When(std::function<bool(const Flags&)> test) : test_(std::move(test)) {}

    bool holds(const Flags& flags) const { return !test_ || test_(flags); }

private:
    std::function<bool(const Flags&)> test_;
};

When operator!(When condition);
When operator&&(When left, When right);
When operator||(When left, When right);

} // namespace qm
