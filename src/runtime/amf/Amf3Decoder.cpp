/*
 * Parses AMF3 bytes into a Record and gives up on the first broken rule. decode() runs one
 * Decoder, whose value() reads a marker and comes back to itself through array() and object() for
 * the members. Strings, traits and referable values each fill a table of their own as they are
 * met, so the order of reads decides what a later index means. require() throws Malformed, which
 * decode() turns into an empty result. Bytes after the first value are ignored.
 */
#include "runtime/amf/Amf3.h"
#include "runtime/amf/Amf3Marker.h"

#include <bit>

namespace qm::amf3 {
namespace {

// Bounds the recursion too, since value() calls itself once for each level of nesting.
constexpr int kMaxDepth = 64;
/// No value takes more than this to write, its text and its members aside.
constexpr std::size_t kValueCost = 16;

struct Malformed {};

void require(bool condition) {
    if (!condition) {
        throw Malformed{};
    }
}

/// Reads one value. A reference gives a copy of what it names, so the result is a tree; every value and every text is
/// charged each time it occurs, so the tree is small and can be written back within `kMaxBytes`.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : rest_(bytes) {}

    Value value() {
        // Charged before the content is read, so a list of one-byte nulls is bounded as well: 4
        // MiB at 16 a value allows at most 262144 values.
        charge(kValueCost);
        switch (const auto marker = static_cast<Marker>(byte())) {
        case Marker::Undefined:
            return Value::Undefined{};
        case Marker::Null:
            return {};
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer:
            return integer();
        case Marker::Double:
            return real();
        case Marker::String:
            return string();
        case Marker::Date:
        case Marker::Array:
        case Marker::Object:
        case Marker::ByteArray:
            return referable(marker);
        }
        throw Malformed{};
    }

private:
    struct Traits {
        bool dynamic = false;
        std::vector<std::string_view> sealed;
    };

    // What a later reference needs. The cost and height let it be checked against both limits
    // without walking the value.
    struct Referent {
        std::optional<Value> value; ///< Nothing while it is being read: a reference to it then is a cycle.
        std::size_t cost = 0;
        int height = 0;
    };

    Value referable(Marker marker) {
        const std::uint32_t header = u29();
        if ((header & kInline) == 0) {
            const Referent& referent = entry(referents_, header >> 1);
            require(referent.value.has_value());
            // Both limits are checked before the copy is made, so an oversized copy is never
            // built.
            charge(referent.cost);
            reach(depth_ + referent.height);
            return referent.value->clone();
        }
        // The slot is taken before the body is read, because nested values add slots of their own:
        // an outer array gets index 0 and the first array inside it 1. It is kept as an index
        // since a growing vector moves its entries.
        const std::size_t index = referents_.size();
        const std::size_t spentBefore = spent_;
        // Restarted so that the height is that of this value alone. For an outermost list holding
        // an empty list, the inner one reaches depth 2 and gets height 1, the outer one height 2.
        // The earlier maximum is merged back at the end.
        const int deepestBefore = std::exchange(deepest_, 0);
        referents_.emplace_back();
        reach(++depth_);
        Value result = body(marker, header);
        --depth_;
        referents_[index] = {result, spent_ - spentBefore, deepest_ - depth_};
        reach(deepestBefore);
        return result;
    }

    Value body(Marker marker, std::uint32_t header) {
        if (marker == Marker::Date) {
            return Value::Date{real()};
        }
        if (marker == Marker::ByteArray) {
            return Value::ByteArray{std::string(charged(take(header >> 1)))};
        }
        return marker == Marker::Array ? array(header >> 1) : object(header);
    }

    Value array(std::uint32_t count) {
        Record named;
        // Named members come before the items in the bytes, up to an empty key. An array without
        // them becomes a plain list.
        dynamicMembers(named);
        List items;
        for (; count > 0; --count) {
            items.push_back(value());
        }
        if (named.empty()) {
            return items;
        }
        return Value::KeyedList{std::move(items), std::make_shared<Record>(std::move(named))};
    }

    Value object(std::uint32_t header) {
        // A copy: reading the members may add to the table.
        const Traits shape = traits(header);
        Record record;
        for (const std::string_view key : shape.sealed) {
            // The key is charged for each object, although the traits spell it only once, because
            // the encoder writes keys with every object.
            record.set(charged(key), value());
        }
        if (shape.dynamic) {
            dynamicMembers(record);
        }
        return record;
    }

    const Traits& traits(std::uint32_t header) {
        // Above the flags, the header holds an index or a count. For example, 0x0b means inline
        // traits, dynamic, with no sealed keys, while 0x13 means one sealed key and not dynamic.
        if ((header & kInlineTraits) == 0) {
            return entry(traits_, header >> 2);
        }
        require((header & kExternalizable) == 0);
        // Its value is dropped, but it must be read: it moves the position on and may take a slot
        // in the string table.
        string(); // The class name.
        Traits shape{.dynamic = (header & kDynamic) != 0};
        for (std::uint32_t count = header >> 4; count > 0; --count) {
            shape.sealed.push_back(string());
        }
        return traits_.emplace_back(std::move(shape));
    }

    void dynamicMembers(Record& record) {
        for (std::string_view key = string(); !key.empty(); key = string()) {
            record.set(key, value());
        }
    }

    // The result points into the input bytes, which must therefore outlive the decoder.
    std::string_view string() {
        const std::uint32_t header = u29();
        if ((header & kInline) == 0) {
            return charged(entry(strings_, header >> 1));
        }
        const std::string_view text = take(header >> 1);
        // An empty string takes no slot; giving it one would shift the index of every later
        // string.
        if (!text.empty()) {
            strings_.push_back(text);
        }
        return charged(text);
    }

    int integer() {
        const auto number = static_cast<std::int32_t>(u29());
        // The upper half of the range stands for negative numbers: 536870911 becomes -1, and
        // 268435455 stays the largest positive one.
        return number < kIntegerRange / 2 ? number : number - kIntegerRange;
    }

    double real() {
        std::uint64_t bits = 0;
        for (const char part : take(sizeof bits)) {
            bits = bits << 8 | static_cast<std::uint8_t>(part);
        }
        return std::bit_cast<double>(bits);
    }

    // Up to three bytes give seven bits each, the top bit saying that more follow; a fourth gives
    // all eight, making 29. The bytes 0x81 0x00 give 1 * 128 + 0 = 128.
    std::uint32_t u29() {
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t part = byte();
            number = number << 7 | (part & 0x7f);
            if ((part & 0x80) == 0) {
                return number;
            }
        }
        return number << 8 | byte();
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1).front()); }

    std::string_view take(std::size_t count) {
        require(count <= rest_.size());
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <typename Entry>
    static const Entry& entry(const std::vector<Entry>& table, std::uint32_t index) {
        require(index < table.size());
        return table[index];
    }

    std::string_view charged(std::string_view text) {
        charge(text.size() + 1);
        return text;
    }

    void charge(std::size_t cost) {
        spent_ += cost;
        require(spent_ <= kMaxBytes);
    }

    void reach(int depth) {
        require(depth <= kMaxDepth);
        deepest_ = std::max(deepest_, depth);
    }

    std::string_view rest_;
    std::vector<std::string_view> strings_;
    std::vector<Traits> traits_;
    std::vector<Referent> referents_;
    std::size_t spent_ = 0;
    int depth_ = 0;
    int deepest_ = 0; ///< The greatest depth met inside the value being read.
};

} // namespace

std::optional<Record> decode(std::string_view bytes) {
    try {
        require(bytes.size() <= kMaxBytes);
        const std::shared_ptr<Record> record = Decoder(bytes).value().asRecord();
        require(record != nullptr);
        // The decoder and its tables are gone by now, so no one else holds the record that is
        // emptied here.
        return std::move(*record);
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace qm::amf3
