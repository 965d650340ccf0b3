/*
 * Writes small TOML files into a temporary folder, loads them, and checks either the settings or
 * the complaint. One test loads a file that is good throughout; the other goes through a table of
 * single bad lines and ends with a file that isn't there.
 */
#include "platform/Settings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace qm::test {
namespace {

TEST(Settings, AFileChangesWhatItNamesAndNothingElse) {
    const TempFolder folder;
    // The certificate file and the levels folder must exist before loading, or the settings that
    // name them would be refused. Their relative paths count from the folder of the settings file.
    folder.write("keys/ca.pem", "");
    create_directories(folder / "levels");
    const Result<Settings> settings = loadSettings(folder.write("settings.toml", R"(
        asset_server = "http://127.0.0.1:8080"
        promotion_server = "https://[::1]:8443"
        publisher_key = "ff00000000000000000000000000000000000000000000000000000000000001"
        ca_file = "keys/ca.pem"
        packaged_levels = "levels"
        shared_storage = "backup/to/be"
        adverts = false
        map_games = ["https://a.example/1", "", "http://a.example/3", "https://a.example/4"]
    )"));
    ASSERT_TRUE(settings) << settings.error();
    EXPECT_EQ(settings->assetServer, "http://127.0.0.1:8080");
    // The first two hex digits, ff, are the key's first byte.
    EXPECT_EQ(settings->publisherKey.value().front(), 0xff);
    EXPECT_EQ(settings->promotionServer, "https://[::1]:8443");
    EXPECT_EQ(settings->caFile, folder / "keys/ca.pem");
    EXPECT_EQ(settings->packagedLevels, folder / "levels");
    EXPECT_FALSE(settings->adverts);
    // The empty entry before it is accepted and keeps its place, so the third address stays at
    // index 2.
    EXPECT_EQ(settings->mapGames[2], "http://a.example/3");
    // The file doesn't mention this list, so it must equal that of a fresh Settings.
    EXPECT_EQ(settings->completionGames, Settings().completionGames);
}

TEST(Settings, ABadFileGetsOneLineThatSaysWhere) {
    // Each line is paired with a piece of the complaint it must bring; the first, a plain syntax
    // error, leaves the wording open. Ports end at 65535, so 65536 is the first too large. The
    // text ending in "and /" makes sure that the message goes on with a full path and not the
    // relative one that was written.
    const std::pair<const char*, const char*> cases[] = {
        {"asset_server = ", ""},
        {"aset_server = 'https://a.example'", "no setting aset_server"},
        {"asset_server = 'https://a.example/'", "asset_server must be"},
        {"asset_server = 'ftp://a.example'", "asset_server must be"},
        {"asset_server = 'http://:8765'", "asset_server must be"},
        {"asset_server = 'http://a.example:'", "asset_server must be"},
        {"asset_server = 'http://a.example:65536'", "asset_server must be"},
        {"asset_server = 'http://[::1'", "asset_server must be"},
        {"asset_server = 'http://[]:80'", "asset_server must be"},
        {"ca_file = 'nowhere.pem'", "ca_file must name a file that exists, and /"},
        {"ca_file = '.'", "ca_file must name a file"},
        {"packaged_levels = 'nowhere'", "packaged_levels must name a folder that exists"},
        {"promotion_server = 7", "promotion_server must be"},
        {"publisher_key = 'abcd'", "publisher_key must be"},
        {"adverts = 'no'", "adverts must be"},
        {"support_address = 'a@b.example?bcc=c'", "support_address must be"},
        {"support_copies = ['a@b.example']", "support_copies must be a list of 3"},
        {"follow_page = 'file:///etc/passwd'", "follow_page must be"},
    };
    const TempFolder folder;
    for (const auto& [line, complaint] : cases) {
        const Result<Settings> settings = loadSettings(folder.write("bad.toml", std::string("# first\n") + line));
        ASSERT_FALSE(settings) << line;
        EXPECT_THAT(settings.error(), testing::AllOf(testing::HasSubstr("bad.toml:2: "), testing::HasSubstr(complaint),
                                                     testing::Not(testing::HasSubstr("\n"))));
    }
    // A missing file is an error and doesn't quietly yield the defaults.
    EXPECT_FALSE(loadSettings(folder / "missing.toml"));
}

} // namespace
} // namespace qm::test
