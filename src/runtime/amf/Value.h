#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qm {

class Record;
class Value;

using List = std::vector<Value>;

/// One value of a save file. Copying a value copies a list, and shares a record.
class Value {
public:
    // The game makes none of these four. They are held so that a file from another writer is rewritten as it was.
    struct Undefined {
        friend bool operator==(Undefined, Undefined) = default;
    };
    struct Date {
        double millisecondsSinceEpoch = 0;
        friend bool operator==(Date, Date) = default;
    };
    struct ByteArray {
        std::string bytes;
        friend bool operator==(const ByteArray&, const ByteArray&) = default;
    };
    struct KeyedList {
        List items;
        std::shared_ptr<Record> named;
        friend bool operator==(const KeyedList&, const KeyedList&);
    };

    using Content = std::variant<std::nullptr_t, Undefined, bool, double, std::string, List, KeyedList,
                                 std::shared_ptr<Record>, Date, ByteArray>;

    /// Null.
    Value() = default;
    Value(bool flag) : content_(flag) {}
    Value(int number) : content_(static_cast<double>(number)) {}
    Value(double number) : content_(number) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(List list) : content_(std::move(list)) {}
    Value(const std::vector<int>& numbers) : content_(List(numbers.begin(), numbers.end())) {}
    Value(Record record);
    /// Holds that very record, so that its later changes show here. An empty pointer gives null.
    Value(std::shared_ptr<Record> record);
    Value(Undefined undefined) : content_(undefined) {}
    Value(Date date) : content_(date) {}
    Value(ByteArray bytes) : content_(std::move(bytes)) {}
    Value(KeyedList list) : content_(std::move(list)) {}

    /// Null or undefined: a key that holds one counts as missing.
    bool isNull() const;

    /// A number, a flag as 0 or 1, or a text that spells a number. Nothing for anything else.
    std::optional<double> asNumber() const;
    /// The same, cut to a whole number and wrapped to 32 bits.
    std::optional<int> asInt() const;
    /// A flag, or whether a number is other than 0. Nothing for anything else.
    std::optional<bool> asBool() const;
    /// A text, or a number spelt out. Nothing for anything else.
    std::optional<std::string> asText() const;
    /// Null unless it is a list.
    const List* asList() const;
    /// The members of a list that are numbers; empty unless it is a list.
    std::vector<int> asInts() const;
    /// Null unless it is a record.
    std::shared_ptr<Record> asRecord() const;

    /// A copy that shares no record with this value.
    Value clone() const;

    const Content& content() const { return content_; }

    /// Compares records by what they hold.
    friend bool operator==(const Value& left, const Value& right);

private:
    Content content_;
};

/// Membership lists are plain lists searched by value.
bool contains(const List& list, const Value& member);
/// Appends `member` unless the list has it, and says whether it did.
bool addOnce(List& list, const Value& member);

/// Tables are lists indexed from 1. A place that is missing or holds no number reads as 0.
int intAt(const List& list, int index);
/// Lengthens a list that is too short with nulls.
void setAt(List& list, int index, Value member);

} // namespace qm
