/*
 * Looks up, changes and deep-copies a record's members.
 */
#include "runtime/amf/Record.h"

namespace qm {

const Value& Record::get(std::string_view key) const {
    // One shared null lets a missing key be answered by reference as well.
    static const Value kMissing;
    const auto found = members_.find(key);
    return found == members_.end() ? kMissing : found->second;
}

void Record::set(std::string_view key, Value value) {
    members_.insert_or_assign(std::string(key), std::move(value));
}

void Record::erase(std::string_view key) {
    members_.erase(std::string(key));
}

Record Record::clone() const {
    Record copy;
    for (const auto& [key, value] : members_) {
        // The source is already in key order, so each member belongs at the end and no search is
        // needed.
        copy.members_.emplace_hint(copy.members_.end(), key, value.clone());
    }
    return copy;
}

std::string numberedKey(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

} // namespace qm
