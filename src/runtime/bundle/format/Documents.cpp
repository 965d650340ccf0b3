/*
 * Translates the bundle's documents to and from JSON through one pair of recursive templates,
 * `encode` and `decode`. Concepts sort each type into a kind, such as number, list or row, and
 * both templates branch on the same kinds, so a change to one branch needs its mirror in the
 * other. The tables of fields and cells tell them what a type consists of. `fromJson` checks
 * length and nesting before it parses, and reports bad input as `BadBundle`.
 */
#include "runtime/bundle/format/Documents.h"

#include "runtime/bundle/BundleLimits.h"
#include "runtime/bundle/format/BadBundle.h"

#include <nlohmann/json.hpp>

#include <tuple>

namespace qm {
namespace {

using Json = nlohmann::json;

constexpr int kMaxJsonDepth = 16;
// Whole numbers up to this, 16,777,216, fit both an `int` and a `float` exactly. Writing uses it
// to choose the integer form, and reading refuses what lies beyond it.
constexpr double kLargestNumber = 1 << 24;
// Keeps six decimals: 0.12345678 is scaled to 123456.78, rounded to 123457 and written as
// 0.123457.
constexpr double kPrecision = 1e6;

// One declaration serves writing and reading. A type with `kFields` is an object that leaves out what is at its
// default; one with `cells` is so common that it is a bare array.

template <typename Owner, typename Value>
struct Field {
    // The key is part of the file format, while the member may be renamed freely.
    const char* key;
    Value Owner::*member;
};

// Lets `Field{"name", &Manifest::name}` work out both types from the member pointer.
template <typename Owner, typename Value>
Field(const char*, Value Owner::*) -> Field<Owner, Value>;

// The empty tuple is what a type without its own specialisation gets. Such a type still compiles
// in the object branches, but is written as {} and read without its values, so a new object type
// needs its list here.
template <typename T>
constexpr std::tuple<> kFields;

// clang-format off
template <> constexpr std::tuple kFields<Manifest>{
    Field{"name", &Manifest::name}, Field{"contract", &Manifest::contract}, Field{"processor", &Manifest::processor},
    Field{"module", &Manifest::module}, Field{"pictures", &Manifest::pictures}, Field{"sounds", &Manifest::sounds}};
template <> constexpr std::tuple kFields<TextTable>{
    Field{"ids", &TextTable::ids}, Field{"phrases", &TextTable::phrases},
    Field{"translations", &TextTable::translations}};
// A member that is not listed is neither written nor read, and nothing warns of it.
template <> constexpr std::tuple kFields<Timeline>{
    Field{"class", &Timeline::className}, Field{"length", &Timeline::length}, Field{"plays", &Timeline::plays},
    Field{"button", &Timeline::button}, Field{"handCursor", &Timeline::handCursor}, Field{"hidden", &Timeline::hidden},
    Field{"takesInput", &Timeline::takesInput}, Field{"mask", &Timeline::mask}, Field{"labels", &Timeline::labels},
    Field{"placements", &Timeline::placements}};
template <> constexpr std::tuple kFields<Placement>{
    Field{"content", &Placement::content}, Field{"name", &Placement::name}, Field{"spans", &Placement::spans},
    Field{"poses", &Placement::poses}, Field{"firstPoseFrame", &Placement::firstPoseFrame},
    Field{"hidden", &Placement::hidden}, Field{"takesInput", &Placement::takesInput},
    Field{"button", &Placement::button}, Field{"handCursor", &Placement::handCursor}};
template <> constexpr std::tuple kFields<TextArt>{
    Field{"english", &TextArt::english}, Field{"context", &TextArt::context}, Field{"literal", &TextArt::literal},
    Field{"language", &TextArt::language}, Field{"box", &TextArt::box}, Field{"align", &TextArt::align},
    Field{"top", &TextArt::top}, Field{"size", &TextArt::size}, Field{"weight", &TextArt::weight},
    Field{"italic", &TextArt::italic}, Field{"colour", &TextArt::colour},
    Field{"outlineColour", &TextArt::outlineColour}, Field{"outlineWidth", &TextArt::outlineWidth},
    Field{"inputLength", &TextArt::inputLength}};

// The references are not const because `decode` writes through them. The order of the cells is the
// file format: the point (3, 4) is [3,4], and swapping two members would misread existing bundles.
auto cells(Point& p) { return std::tie(p.x, p.y); }
auto cells(Rect& r) { return std::tie(r.x, r.y, r.width, r.height); }
auto cells(Pose& p) { return std::tie(p.matrix.a, p.matrix.b, p.matrix.c, p.matrix.d, p.matrix.tx, p.matrix.ty, p.alpha); }
auto cells(FrameSpan& span) { return std::tie(span.first, span.last); }
auto cells(FrameLabel& label) { return std::tie(label.name, label.frame); }
auto cells(Mask& mask) { return std::tie(mask.box, mask.radius); }
auto cells(Phrase& phrase) { return std::tie(phrase.english, phrase.context); }
auto cells(PictureArt& art) { return std::tie(art.picture, art.box); }
// A single member still makes an array, so a `LocalClip` with timeline 5 is [5].
auto cells(HitArea& area) { return std::tie(area.outline); }
auto cells(LocalClip& clip) { return std::tie(clip.timeline); }
auto cells(ForeignClip& clip) { return std::tie(clip.className); }
// clang-format on

using Content = decltype(Placement::content);

/// The key under which each of `Content`'s alternatives is written.
constexpr std::array<const char*, std::variant_size_v<Content>> kContentKinds{"picture", "hit", "text", "clip",
                                                                              "foreignClip"};

template <typename T>
concept Scalar = std::is_same_v<T, bool> || std::is_same_v<T, std::string>;
// Leaves out `bool`, which C++ counts as arithmetic, so that it stays true or false in the file.
// Enums are written as their numbers, so renumbering one changes what old files mean.
template <typename T>
concept Number = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!Scalar<T>;
template <typename T>
concept Optional = requires(T value) {
    value.has_value();
};
template <typename T>
concept Map = requires {
    typename T::mapped_type;
};
template <typename T>
concept List = requires(T value) {
    value.emplace_back();
};
// The overloads of `cells` must stand above this concept. A type whose overload came later would
// not count as a row and would land in the object branch.
template <typename T>
concept Row = requires(T value) {
    cells(value);
};

// The comma fold runs strictly from left to right, which the running index in `decode` relies on.
void forEach(auto&& tuple, auto&& act) {
    std::apply([&](auto&&... item) { (act(item), ...); }, tuple);
}

template <typename T>
Json encode(const T& value) {
    // Starting from the right kind of container makes an empty list come out as [] and an empty
    // map as {}, not as null.
    Json json = List<T> || Row<T> ? Json::array() : Json::object();
    if constexpr (Scalar<T>) {
        json = value;
    } else if constexpr (Number<T>) {
        // Rounding also hides the noise of a `float`: 0.1f widens to about 0.1000000015 and is
        // written as 0.1.
        const double number = std::round(static_cast<double>(value) * kPrecision) / kPrecision;
        const bool whole = number == std::trunc(number) && std::abs(number) <= kLargestNumber;
        // Writes 2.0 as 2, which is shorter. The limit in `whole` keeps the cast within the range
        // of an `int`.
        json = whole ? Json(static_cast<int>(number)) : Json(number);
    } else if constexpr (Optional<T>) {
        json = value ? encode(*value) : Json();
    } else if constexpr (Map<T>) {
        for (const auto& [key, item] : value) {
            json[key] = encode(item);
        }
    } else if constexpr (List<T>) {
        for (const auto& item : value) {
            json.push_back(encode(item));
        }
    } else if constexpr (Row<T>) {
        // Works on a copy, because `cells` takes a reference that is not const.
        T row = value;
        forEach(cells(row), [&](const auto& cell) { json.push_back(encode(cell)); });
    } else if constexpr (std::is_same_v<T, Content>) {
        // Gives an object with a single key that names the alternative, such as {"clip":[5]}. The
        // order of `kContentKinds` must therefore follow the order of the variant.
        json[kContentKinds[value.index()]] = std::visit([](const auto& art) { return encode(art); }, value);
    } else {
        const T defaults;
        forEach(kFields<T>, [&](const auto& field) {
            // Compares the encoded forms, so the members need no equality of their own and a
            // difference lost in rounding counts as none. Since defaults are left out, changing a
            // default in the struct changes what existing files mean.
            if (Json item = encode(value.*field.member); item != encode(defaults.*field.member)) {
                json[field.key] = std::move(item);
            }
        });
    }
    return json;
}

// Declared ahead because `decodeContent` and `decode` call each other.
template <typename T>
void decode(const Json& json, T& value);

// Tries the kinds in turn, one instantiation each, until a key is present; the instantiation past
// the last kind throws. If an object had two of the keys, the earlier kind would win.
template <std::size_t kind = 0>
void decodeContent(const Json& json, Content& content) {
    if constexpr (kind == kContentKinds.size()) {
        throw BadBundle("a placement is of an unknown kind");
    } else if (json.contains(kContentKinds[kind])) {
        decode(json[kContentKinds[kind]], content.emplace<kind>());
    } else {
        decodeContent<kind + 1>(json, content);
    }
}

template <typename T>
void decode(const Json& json, T& value) {
    if constexpr (Scalar<T>) {
        json.get_to(value);
    } else if constexpr (Number<T>) {
        // Must precede the conversion, since casting an oversized floating-point value to `int` is
        // undefined. An integer member that is given 2.7 becomes 2.
        require(json.is_number() && std::abs(json.get<double>()) <= kLargestNumber, "a number is out of range");
        value = static_cast<T>(json.get<std::conditional_t<std::is_floating_point_v<T>, double, int>>());
    } else if constexpr (Optional<T>) {
        decode(json, value.emplace());
    } else if constexpr (Map<T>) {
        for (const auto& [key, item] : json.get_ref<const Json::object_t&>()) {
            decode(item, value[key]);
        }
    } else if constexpr (List<T>) {
        // What is read replaces a list's default contents rather than adding to them.
        value.clear();
        for (const Json& item : json.get_ref<const Json::array_t&>()) {
            decode(item, value.emplace_back());
        }
    } else if constexpr (Row<T>) {
        std::size_t index = 0;
        // `at` throws when the array is too short, which `fromJson` reports as malformed. Surplus
        // cells are ignored.
        forEach(cells(value), [&](auto& cell) { decode(json.at(index++), cell); });
    } else if constexpr (std::is_same_v<T, Content>) {
        decodeContent(json, value);
    } else {
        require(json.is_object(), "an object is missing");
        forEach(kFields<T>, [&](const auto& field) {
            // An absent key leaves the member at its default, the counterpart of what `encode`
            // leaves out. Unknown keys are passed over.
            if (const auto item = json.find(field.key); item != json.end()) {
                decode(*item, value.*field.member);
            }
        });
    }
}

// Scans the raw text, so that deep nesting is refused before the parser builds anything. For
// {"a":[1]} the depth goes 1, 2, 1, 0. Brackets that do not pair up are left for the parser to
// reject.
void checkDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\\') {
            // Skips the escaped character, so that \" does not end the string.
            ++at;
        } else if (c == '"') {
            inString = !inString;
        } else if (!inString) {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
            require(depth <= kMaxJsonDepth, "its JSON nests too deep");
        }
    }
}

} // namespace

template <typename Document>
std::string toJson(const Document& document) {
    return encode(document).dump();
}

template <typename Document>
Document fromJson(std::string_view text) {
    require(text.size() <= kMaxJsonBytes, "its JSON is too long");
    checkDepth(text);
    try {
        Document document;
        decode(Json::parse(text), document);
        // A `BadBundle` thrown by `decode` is no `Json::exception`, so it passes the handler below
        // with its own message.
        return document;
    } catch (const Json::exception&) {
        throw BadBundle("its JSON is malformed");
    }
}

// The template bodies are visible in this source alone, so a further document type needs its own
// pair of lines here or it will not link.
template std::string toJson(const Manifest&);
template std::string toJson(const TextTable&);
template std::string toJson(const std::vector<Timeline>&);
template Manifest fromJson(std::string_view);
template TextTable fromJson(std::string_view);
template std::vector<Timeline> fromJson(std::string_view);

} // namespace qm
