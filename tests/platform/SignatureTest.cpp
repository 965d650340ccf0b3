/*
 * Checks signed files from two sides: made in the test by a publisher with its own key, and made
 * by the command-line tool, whose output must pass the same verification. Verifying takes a public
 * key, a name, the file's bytes and, if wanted, the oldest version allowed, and gives back the
 * payload and its version. Most checks change one of these and expect a refusal.
 */
#include "support/Process.h"
#include "support/Publisher.h"

#include <gmock/gmock.h>

namespace qm::test {
namespace {

TEST(Signature, HoldsOnlyForItsKeyItsNameItsVersionAndEveryOneOfItsBytes) {
    const Publisher publisher;
    const Bytes file = bytesOf(publisher.sign("Kestrel_4", "5 rooms", 7));
    const Result<Signed> published = verify(publisher.key(), "Kestrel_4", file);
    ASSERT_TRUE(published) << published.error();
    EXPECT_EQ(textOf(published->payload), "5 rooms");
    EXPECT_EQ(published->version, 7);

    // Having no key means that the file is refused, not that it goes unchecked.
    EXPECT_FALSE(verify(std::nullopt, "Kestrel_4", file));
    EXPECT_FALSE(verify(Publisher().key(), "Kestrel_4", file));
    EXPECT_FALSE(verify(publisher.key(), "Kestrel_5", file));
    // The payload's leading 5 moves to the end of the name. Name and payload joined read
    // "Kestrel_45 rooms" both ways, so the signature must also settle where the name ends.
    EXPECT_FALSE(verify(publisher.key(), "Kestrel_45", ByteView(file).subspan(1))) << "a byte moved into the name";
    for (std::size_t at = 0; at < file.size(); ++at) {
        Bytes damaged = file;
        // Flips the lowest bit of one byte, so that each byte of the file is damaged once.
        damaged[at] ^= 1;
        EXPECT_FALSE(verify(publisher.key(), "Kestrel_4", damaged)) << at;
        // Keeps the last `at` bytes, from none up to all but the first.
        EXPECT_FALSE(verify(publisher.key(), "Kestrel_4", ByteView(file).last(at))) << at;
    }
}

TEST(Signature, RefusesAVersionBelowTheOldestAllowed) {
    const Publisher publisher;
    const Bytes file = bytesOf(publisher.sign("Kestrel_4", "5 rooms", 7));
    // The oldest allowed version is itself still accepted: 7 passes with 7 and fails with 8.
    EXPECT_TRUE(verify(publisher.key(), "Kestrel_4", file, 7));
    EXPECT_THAT(verify(publisher.key(), "Kestrel_4", file, 8).error(), testing::HasSubstr("version 7"));
    EXPECT_TRUE(verify(publisher.key(), "Kestrel_4", bytesOf(publisher.sign("Kestrel_4", "6 rooms", 8)), 8));
}

TEST(Signature, AFileSignedBeforeThereWereVersionsIsVersionZero) {
    // Signed by the seed 01 08 0f 16 … da as the first kind of file was.
    const std::optional<PublicKey> key = keyOfHex("e4030998cfd5ad1723c169f956aa0b9eb8619b5992bd612c2af428ebc79f8df0");
    // Given as bytes, since the publisher's sign takes a version and this file has none.
    const Bytes file =
        *bytesOfHex("3520726f6f6d73358e125a28085907d764241d8f52f639303fb1cfdf18084ba2ea52252d7cd6869db43d7d"
                    "c3f3f3c3e0e556d0d30b2a742bc09814fdcdf30cf2b9940f1b5b4306514d5349474e3031");
    const Result<Signed> published = verify(key, "Kestrel_4", file);
    ASSERT_TRUE(published) << published.error();
    EXPECT_EQ(textOf(published->payload), "5 rooms");
    EXPECT_EQ(published->version, 0);
    // Zero is below 1, so asking for at least version 1 shuts out files of this kind.
    EXPECT_FALSE(verify(key, "Kestrel_4", file, 1));
    EXPECT_FALSE(verify(key, "Kestrel_5", file));
}

TEST(SignTool, MakesAPrivateKeyOnceAndSignsWhatTheGameAccepts) {
    using std::filesystem::perms;
    const TempFolder folder;
    const std::string tool = builtProgram("quillmark-sign");
    const std::string key = folder / "key";
    const std::string bundle = folder.write("in", "rooms");

    const Exit made = run({{tool, "keygen", key}});
    ASSERT_EQ(made.status, 0) << made.errors;
    EXPECT_EQ(std::filesystem::status(key).permissions(), perms::owner_read | perms::owner_write);
    // A second keygen at the same path must fail; overwriting the key would make it impossible to
    // sign for those who hold its public half.
    EXPECT_NE(run({{tool, "keygen", key}}).status, 0);

    const std::string out = folder / "out";
    // The bundle stands where the key belongs and must not be taken for one.
    EXPECT_NE(run({{tool, "sign", bundle, "Kestrel_4", "3", bundle, out}}).status, 0);
    EXPECT_NE(run({{tool, "sign", key, "Kestrel_4", bundle, out}}).status, 0) << "without a version";
    EXPECT_NE(run({{tool, "sign", key, "Kestrel_4", "-1", bundle, out}}).status, 0);
    // One more than the largest signed 32-bit number, which must be refused and not wrap round to
    // a negative version.
    EXPECT_NE(run({{tool, "sign", key, "Kestrel_4", "2147483648", bundle, out}}).status, 0);
    ASSERT_EQ(run({{tool, "sign", key, "Kestrel_4", "3", bundle, out}}).status, 0);
    // The output of keygen starts with the public key, 64 hex digits for its 32 bytes.
    const Result<Signed> published = verify(keyOfHex(made.output.substr(0, 64)), "Kestrel_4", bytesOf(contentOf(out)));
    ASSERT_TRUE(published) << published.error();
    EXPECT_EQ(published->version, 3);
}

} // namespace
} // namespace qm::test
