#pragma once

#include "runtime/amf/Value.h"

#include <initializer_list>
#include <map>

namespace qm {

/// Named values: what a save file holds. A record with several holders, such as a running level's, is passed as a
/// `std::shared_ptr<Record>`.
class Record {
public:
    using Members = std::map<std::string, Value, std::less<>>;

    Record() = default;
    Record(std::initializer_list<Members::value_type> members) : members_(members) {}

    /// Null for a missing key.
    const Value& get(std::string_view key) const;
    /// Whether the key holds something other than null; false and 0 are something.
    bool has(std::string_view key) const { return !get(key).isNull(); }
    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    void clear() { members_.clear(); }

    bool empty() const { return members_.empty(); }
    std::size_t size() const { return members_.size(); }
    /// In the order of the keys.
    Members::const_iterator begin() const { return members_.begin(); }
    Members::const_iterator end() const { return members_.end(); }

    /// A copy that shares no inner record with this one.
    Record clone() const;

    friend bool operator==(const Record&, const Record&) = default;

private:
    Members members_;
};

/// One key of a numbered family: `numberedKey("Game", 7)` is "Game7".
std::string numberedKey(std::string_view stem, int number);

} // namespace qm
