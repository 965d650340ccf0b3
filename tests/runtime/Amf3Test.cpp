/*
 * Checks the AMF3 reader and writer against bytes spelled out as hex. The helpers wrap the hex of
 * one value into a whole file, so a case need only spell that value. The tests go from exact
 * encodings, through references and malformed input, to cut and randomly altered files, which
 * decode must either refuse or turn into a record that encode can write back.
 */
#include "runtime/amf/Amf3.h"

#include "platform/Bytes.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

std::string fromHex(std::string hex) {
    std::erase(hex, ' ');
    return std::string(textOf(bytesOfHex(hex).value()));
}

/// A file whose record has the one key "a".
std::string fileWith(const std::string& valueHex) {
    // 0a 0b 01 opens an object with inline dynamic traits and no class name, 03 61 is the key with
    // its length 1 stored as 1 * 2 + 1, and the last 01 is the empty key that ends the members.
    // The record thus takes entry 0 among objects and traits, and "a" entry 0 among strings.
    return fromHex("0a0b01 0361" + valueHex + "01");
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (; times > 0; --times) {
        all += text;
    }
    return all;
}

TEST(Amf3, EachKindOfValueHasItsPublishedForm) {
    // Integers go out seven bits at a time, high bits first, so 128 is 81 00; a fourth byte
    // carries eight. They hold 29 signed bits, which is why 268435456 becomes a double. The value
    // "a" is only 06 00, a reference to the key.
    const std::pair<Value, const char*> forms[] = {
        {Value::Undefined{}, "00"},
        {{}, "01"},
        {false, "02"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 8100"},
        {16384, "04 818000"},
        {2097151, "04 ffff7f"},
        {2097152, "04 80c08000"},
        {268435455, "04 bfffffff"},
        {-1, "04 ffffffff"},
        {-268435456, "04 c0808000"},
        {268435456, "05 41b0000000000000"},
        {1.5, "05 3ff8000000000000"},
        {"", "06 01"},
        {"é", "06 05 c3a9"},
        {"a", "06 00"},
        {Value::Date{1.5}, "08 01 3ff8000000000000"},
        {List{"", 7}, "09 05 01 0601 0407"},
        {Value::KeyedList{{7}, std::make_shared<Record>(Record{{"b", true}})}, "09 03 0362 03 01 0407"},
        {Record{{"b", 1}}, "0a0b01 0362 0401 01"},
        {Value::ByteArray{"hi"}, "0c 05 6869"},
    };
    for (const auto& [value, hex] : forms) {
        const Record record{{"a", value}};
        EXPECT_EQ(amf3::encode(record), fileWith(hex)) << hex;
        EXPECT_EQ(amf3::decode(fileWith(hex)), record) << hex;
    }
}

TEST(Amf3, ReadsSealedMembersAndReferencesAsIndependentValues) {
    // A list of: an object of class "P" with the sealed member "x"; another with the same traits; the first again;
    // and an object with the traits of the file's own record.
    const auto file = amf3::decode(fileWith("09 09 01  0a13 0350 0378 0401  0a05 0402  0a04  0a01 04 03 01"));
    // In the bytes above, 05 names traits 1, and 0a 04 names object 2, which follows the record
    // and the list. The last object's key, 04, is string 2, "x".
    const Record first{{"x", 1}};
    ASSERT_EQ(file, (Record{{"a", List{first, Record{{"x", 2}}, first, Record{{"x", true}}}}}));
    const List& list = *file->get("a").asList();
    EXPECT_NE(list[0].asRecord(), list[2].asRecord());
}

TEST(Amf3, RefusesWhatLiesLoopsOrExplodes) {
    // Each list holds the one before it twice.
    std::string doubling = "09 51 01  09 01 01";
    // The empty list is object 2, so the first pair refers to it as 09 04. After 39 doublings,
    // under 300 bytes would unfold into 2^39 empty lists.
    for (std::uint8_t earlier = 2; earlier < 41; ++earlier) {
        doubling += "09 05 01" + repeated("09" + hexOf(Bytes{static_cast<std::uint8_t>(earlier * 2)}), 2);
    }
    // In "deep by reference" each run nests 40 lists, but the second ends in a reference to the
    // first, so the value is some 80 deep.
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"no record", fromHex("04 01")},
        {"unknown kind", fileWith("7e")},
        {"holds itself", fileWith("0a 00")},
        {"unknown object", fileWith("0a 02")},
        {"unknown string", fileWith("06 02")},
        {"unknown traits", fileWith("0a 05")},
        {"externalizable", fileWith("0a 07 0350")},
        {"long string", fileWith("06 ffffffff")},
        {"long list", fileWith("09 ffffffff 01")},
        {"deep", fileWith(repeated("09 03 01", 100'000) + "01")},
        {"deep by reference",
         fileWith("09 05 01" + repeated("09 03 01", 40) + "01" + repeated("09 03 01", 40) + "09 04")},
        {"doubling", fileWith(doubling)},
    };
    for (const auto& [what, bytes] : files) {
        EXPECT_FALSE(amf3::decode(bytes)) << what;
    }
}

TEST(Amf3, ACutFileIsRefusedAndWhatAMutatedOneGivesCanBeWrittenBack) {
    const std::string file = amf3::encode({{"tcoin", 300'000},
                                           {"completed", Record{{"Game1", true}, {"tcoin", "completed"}}},
                                           {"StarArray", List{"", 3, List{2.5}, Value::ByteArray{"xy"}}}});
    for (std::size_t length = 0; length < file.size(); ++length) {
        EXPECT_FALSE(amf3::decode(file.substr(0, length))) << length;
    }
    Random random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string mutated = file;
        for (int change = random.between(1, 3); change > 0; --change) {
            // Small bytes hit the kinds, 00 to 0c, as well as short lengths and references, so
            // many changes still look like AMF3.
            mutated[random.between(0, static_cast<int>(file.size()) - 1)] = static_cast<char>(random.between(0, 24));
        }
        if (const auto record = amf3::decode(mutated)) {
            ASSERT_TRUE(amf3::decode(amf3::encode(*record))) << round;
        }
    }
}

} // namespace
} // namespace qm
