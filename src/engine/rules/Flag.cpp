/*
 * Builds the keys of numbered flags, and combines conditions by wrapping them in new tests that
 * own their parts.
 */
#include "engine/rules/Flag.h"

#include "runtime/amf/Record.h"

namespace qm {

Flag obj_taken(int number) {
    return {numberedKey("obj_taken", number)};
}

Flag i_hit(int number) {
    return {numberedKey("i_hit", number)};
}

Flag puzzlesolved(int number) {
    return {numberedKey("puzzlesolved", number)};
}

When::When(Flag flag) : test_([flag = std::move(flag)](const Flags& flags) { return flags.contains(flag); }) {}

When operator!(When condition) {
    return When([condition = std::move(condition)](const Flags& flags) { return !condition.holds(flags); });
}

When operator&&(When left, When right) {
    return When([left = std::move(left), right = std::move(right)](const Flags& flags) {
        return left.holds(flags) && right.holds(flags);
    });
}

// Written as not (not left and not right), so a default When, which holds, makes the whole hold.
When operator||(When left, When right) {
    return !(!std::move(left) && !std::move(right));
}

} // namespace qm
