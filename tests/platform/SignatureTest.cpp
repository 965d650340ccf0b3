#include "support/Process.h"
#include "support/Publisher.h"

#include <gtest/gtest.h>

namespace qm::test {
namespace {

TEST(Signature, HoldsOnlyForItsKeyItsNameAndEveryOneOfItsBytes) {
    const Publisher publisher;
    const Bytes file = bytesOf(publisher.sign("Kestrel_4", "5 rooms"));
    EXPECT_EQ(textOf(*verify(publisher.key(), "Kestrel_4", file)), "5 rooms");

    EXPECT_FALSE(verify(std::nullopt, "Kestrel_4", file));
    EXPECT_FALSE(verify(Publisher().key(), "Kestrel_4", file));
    EXPECT_FALSE(verify(publisher.key(), "Kestrel_5", file));
    EXPECT_FALSE(verify(publisher.key(), "Kestrel_45", ByteView(file).subspan(1))) << "a byte moved into the name";
    for (std::size_t at = 0; at < file.size(); ++at) {
        Bytes damaged = file;
        damaged[at] ^= 1;
        EXPECT_FALSE(verify(publisher.key(), "Kestrel_4", damaged)) << at;
        EXPECT_FALSE(verify(publisher.key(), "Kestrel_4", ByteView(file).last(at))) << at;
    }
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
    EXPECT_NE(run({{tool, "keygen", key}}).status, 0);

    EXPECT_NE(run({{tool, "sign", bundle, "Kestrel_4", bundle, folder / "out"}}).status, 0);
    ASSERT_EQ(run({{tool, "sign", key, "Kestrel_4", bundle, folder / "out"}}).status, 0);
    EXPECT_TRUE(verify(keyOfHex(made.output.substr(0, 64)), "Kestrel_4", bytesOf(contentOf(folder / "out"))));
}

} // namespace
} // namespace qm::test
