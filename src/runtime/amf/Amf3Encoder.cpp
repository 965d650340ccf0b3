/*
 * Writes a Record as AMF3 bytes. value() picks the write() overload for the kind held, and
 * containers come back to value() for their members. Only strings are written as references to
 * earlier ones: a record or list met twice is written out twice, and no record may contain itself,
 * or the writing would not end.
 */
#include "runtime/amf/Amf3.h"
#include "runtime/amf/Amf3Marker.h"

#include <bit>
#include <cmath>
#include <unordered_map>

namespace qm::amf3 {
namespace {

class Encoder {
public:
    std::string take() { return std::move(bytes_); }

    void write(const Record& record) {
        marker(Marker::Object);
        u29(kInline | kInlineTraits | kDynamic);
        // The empty class name makes the object anonymous. With no sealed keys in the header,
        // every member follows as a dynamic one.
        string("");
        members(record);
    }

private:
    void value(const Value& value) {
        std::visit([this](const auto& content) { write(content); }, value.content());
    }

    void write(std::nullptr_t) { marker(Marker::Null); }
    void write(Value::Undefined) { marker(Marker::Undefined); }
    void write(bool flag) { marker(flag ? Marker::True : Marker::False); }
    void write(const std::shared_ptr<Record>& record) { write(*record); }
    void write(const List& list) { array(list, Record{}); }
    void write(const Value::KeyedList& list) { array(list.items, *list.named); }

    void write(double number) {
        // Whole numbers from -268435456 to 268435455 fit an integer; the mask turns -1 into
        // 536870911, which the decoder maps back. Fractions, larger numbers, infinities and NaN
        // fail the test and go out as doubles.
        if (number == std::trunc(number) && number >= -kIntegerRange / 2 && number < kIntegerRange / 2) {
            marker(Marker::Integer);
            u29(static_cast<std::int32_t>(number) & (kIntegerRange - 1));
        } else {
            marker(Marker::Double);
            real(number);
        }
    }

    void write(const std::string& text) {
        marker(Marker::String);
        string(text);
    }

    void write(Value::Date date) {
        marker(Marker::Date);
        u29(kInline);
        real(date.millisecondsSinceEpoch);
    }

    void write(const Value::ByteArray& array) {
        marker(Marker::ByteArray);
        length(array.bytes.size());
        bytes_ += array.bytes;
    }

    void array(const List& items, const Record& named) {
        marker(Marker::Array);
        length(items.size());
        members(named);
        for (const Value& item : items) {
            value(item);
        }
    }

    void members(const Record& record) {
        for (const auto& [key, member] : record) {
            // The empty key ends the members, so it cannot name one.
            if (!key.empty()) {
                string(key);
                value(member);
            }
        }
        string("");
    }

    void string(std::string_view text) {
        if (!text.empty()) {
            // The size is taken before the insertion, so the first string gets index 0. Writing
            // "a" twice gives 0x03 and the letter, then 0x00. The table holds views into the
            // record being written, which must not change meanwhile.
            const auto [entry, isNew] = strings_.try_emplace(text, strings_.size());
            if (!isNew) {
                u29(entry->second << 1);
                return;
            }
        }
        length(text.size());
        bytes_ += text;
    }

    void real(double number) {
        const auto bits = std::bit_cast<std::uint64_t>(number);
        for (int shift = 56; shift >= 0; shift -= 8) {
            byte(bits >> shift);
        }
    }

    /// Seven bits to a byte, most significant first; a fourth byte holds eight.
    void u29(std::uint32_t number) {
        // 128 needs two bytes, 0x81 and 0x00. From 2097152 on, all three leading bytes are written
        // even when one carries only zeros, because the reader takes eight bits only from a fourth
        // byte.
        const int lastBits = number < (1U << 21) ? 7 : 8;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (lastBits == 8 || (number >> shift) != 0) {
                byte(number >> shift | 0x80);
            }
        }
        byte(number & ((1U << lastBits) - 1));
    }

    void length(std::size_t count) { u29(static_cast<std::uint32_t>(count) << 1 | kInline); }
    void marker(Marker marker) { byte(static_cast<std::uint8_t>(marker)); }
    void byte(std::uint64_t lowBits) { bytes_ += static_cast<char>(lowBits); }

    std::string bytes_;
    std::unordered_map<std::string_view, std::uint32_t> strings_;
};

} // namespace

std::string encode(const Record& record) {
    Encoder encoder;
    encoder.write(record);
    return encoder.take();
}

} // namespace qm::amf3
