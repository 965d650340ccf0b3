/*
 * Converts, copies and compares values, and treats lists as sets or tables. A conversion that does
 * not apply gives an empty result instead of an error, and asInt() and asInts() rest on
 * asNumber(). Copying a value shares its records; clone() works down through cloned() and
 * Record::clone() so that records at every depth are separate.
 */
#include "runtime/amf/Value.h"

#include "runtime/amf/Record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace qm {
namespace {

std::optional<double> numberSpeltBy(const std::string& text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12" counts, while "", " 12", "+12" and "12px" do not.
    // Spelt infinities and NaN are refused too.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

int wrappedTo32Bits(double number) {
    constexpr double kRange = 4294967296.0;
    if (!std::isfinite(number)) {
        return 0;
    }
    // The remainder lies within 64 bits, so the first cast is defined; the second keeps the low 32
    // bits. 4294967301 gives 5, 3000000000 gives -1294967296, and -1.9 gives -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, kRange)));
}

List cloned(const List& list) {
    List copy;
    copy.reserve(list.size());
    for (const Value& member : list) {
        copy.push_back(member.clone());
    }
    return copy;
}

} // namespace

Value::Value(Record record) : content_(std::make_shared<Record>(std::move(record))) {}

Value::Value(std::shared_ptr<Record> record) {
    // An empty pointer leaves the default null in place, so no value is built around a pointer
    // that readers such as clone() could not follow.
    if (record) {
        content_ = std::move(record);
    }
}

bool Value::isNull() const {
    return std::holds_alternative<std::nullptr_t>(content_) || std::holds_alternative<Undefined>(content_);
}

std::optional<double> Value::asNumber() const {
    if (const auto* number = std::get_if<double>(&content_)) {
        return *number;
    }
    if (const auto* flag = std::get_if<bool>(&content_)) {
        return *flag ? 1 : 0;
    }
    if (const auto* text = std::get_if<std::string>(&content_)) {
        return numberSpeltBy(*text);
    }
    return std::nullopt;
}

std::optional<int> Value::asInt() const {
    const std::optional<double> number = asNumber();
    return number ? std::optional(wrappedTo32Bits(*number)) : std::nullopt;
}

std::optional<bool> Value::asBool() const {
    if (const auto* flag = std::get_if<bool>(&content_)) {
        return *flag;
    }
    if (const auto* number = std::get_if<double>(&content_)) {
        // NaN differs from 0 but counts as false.
        return *number != 0 && !std::isnan(*number);
    }
    return std::nullopt;
}

std::optional<std::string> Value::asText() const {
    if (const auto* text = std::get_if<std::string>(&content_)) {
        return *text;
    }
    if (const auto* number = std::get_if<double>(&content_)) {
        // Fifteen significant digits hide binary rounding: the sum of 0.1 and 0.2 reads "0.3", and
        // 5.0 reads "5". The longest such spelling fits the buffer.
        constexpr int kDigits = 15;
        std::array<char, 32> digits{};
        const auto end = std::to_chars(digits.begin(), digits.end(), *number, std::chars_format::general, kDigits).ptr;
        return std::string(digits.begin(), end);
    }
    return std::nullopt;
}

const List* Value::asList() const {
    const auto* keyed = std::get_if<KeyedList>(&content_);
    // For a keyed list this shows the items alone, without the named members.
    return keyed ? &keyed->items : std::get_if<List>(&content_);
}

std::vector<int> Value::asInts() const {
    std::vector<int> numbers;
    if (const List* list = asList()) {
        for (const Value& member : *list) {
            // Members without a number are skipped, so positions can shift: 1, null, "3" gives 1,
            // 3.
            if (const std::optional<int> number = member.asInt()) {
                numbers.push_back(*number);
            }
        }
    }
    return numbers;
}

std::shared_ptr<Record> Value::asRecord() const {
    const auto* record = std::get_if<std::shared_ptr<Record>>(&content_);
    return record ? *record : nullptr;
}

Value Value::clone() const {
    if (const auto record = asRecord()) {
        return record->clone();
    }
    // Tested before asList(), which also answers for a keyed list and would lose its named
    // members.
    if (const auto* keyed = std::get_if<KeyedList>(&content_)) {
        return KeyedList{cloned(keyed->items), std::make_shared<Record>(keyed->named->clone())};
    }
    if (const List* list = asList()) {
        return cloned(*list);
    }
    // What remains holds no record, so a plain copy shares nothing.
    return *this;
}

bool operator==(const Value::KeyedList& left, const Value::KeyedList& right) {
    return left.items == right.items && *left.named == *right.named;
}

bool operator==(const Value& left, const Value& right) {
    const auto leftRecord = left.asRecord();
    const auto rightRecord = right.asRecord();
    // The variant's own comparison would compare record pointers by address. Lists compare their
    // members through this operator, so nested records are compared by content too. Different
    // kinds are unequal: 1 is not true, and null is not undefined.
    return leftRecord && rightRecord ? *leftRecord == *rightRecord : left.content_ == right.content_;
}

bool contains(const List& list, const Value& member) {
    return std::find(list.begin(), list.end(), member) != list.end();
}

bool addOnce(List& list, const Value& member) {
    if (contains(list, member)) {
        return false;
    }
    list.push_back(member);
    return true;
}

int intAt(const List& list, int index) {
    // A negative index turns into a huge place, past the end of the list, and so reads as 0.
    const auto place = static_cast<std::size_t>(index);
    return place < list.size() ? list[place].asInt().value_or(0) : 0;
}

void setAt(List& list, int index, Value member) {
    const auto place = static_cast<std::size_t>(index);
    // Setting index 3 of an empty list makes four places, 0 to 2 holding null. A list that is long
    // enough keeps its length. A negative index throws.
    list.resize(std::max(list.size(), place + 1));
    list.at(place) = std::move(member);
}

} // namespace qm
