/*
 * Exercises the disk files in a real temporary folder: replacing, copying, reading, mapping,
 * removing and asking for permission. Asynchronous work goes through one helper, which starts it,
 * runs the event queue until it settles and hands back the answer. Failures are injected through a
 * callback that picks the write step to fail, after which the tests look at what is really on the
 * disk.
 */
#include "platform/system/DiskFiles.h"
#include "platform/system/Folders.h"
#include "support/Settle.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace qm::test {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    /// Runs asynchronous work to its end.
    template <class Outcome = Status>
    Outcome outcomeOf(const auto& start) {
        // Stays empty until the callback runs, which tells an answer given inside the call from
        // one that comes through the queue.
        std::optional<Outcome> outcome;
        const Request request = start([&](Outcome result) { outcome = std::move(result); });
        EXPECT_FALSE(outcome.has_value()) << "answered inside the call";
        settle(events);
        // value() throws when nothing has answered, so lost work ends the test with an error.
        return outcome.value();
    }

    // The fields are built in the order of their declaration: files needs the folder and the
    // queue, and save needs files. Reordering them would use one before it exists.
    TempFolder home;
    EventQueue events;
    DiskFiles files{events, placesUnder(home.path(), {})};
    fs::path save = files.places().storage / "save";
};

TEST_F(FilesTest, AFailureAtAnyStepLeavesTheOldFileOrTheNewAndNoLitter) {
    const fs::path source = home.write("source", "new");
    for (const bool copying : {false, true}) {
        for (const WriteStep failing : kWriteSteps) {
            SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(failing) << ", copying " << copying);
            // Restores the old content for each round, since a round that fails at SyncFolder
            // leaves the new one behind.
            writeContent(save, "old");
            // Returning true makes the step fail. Reading the file here as well shows what a crash
            // at that moment would leave.
            files.failWhen([&](const fs::path&, WriteStep step) {
                EXPECT_THAT(contentOf(save), testing::AnyOf("old", "new")) << "a crash here would lose the file";
                return step == failing;
            });
            EXPECT_FALSE(copying ? outcomeOf([&](auto done) { return files.copyAsync(source, save, done); })
                                 : files.replace(save, bytesOf("new")));
            // A failure at SyncFolder comes when the new content is already in place, so the write
            // reports failure though the file reads as new. The other steps leave the old content.
            EXPECT_EQ(contentOf(save), failing == WriteStep::SyncFolder ? "new" : "old");
            // Counts the folder's entries: a temporary file left by the failed write would make it
            // two.
            EXPECT_EQ(std::distance(fs::directory_iterator(save.parent_path()), {}), 1);
        }
    }
}

TEST_F(FilesTest, ReadsOnlyFilesWithinTheCap) {
    ASSERT_TRUE(files.replace(save, bytesOf("12345")));
    // Five bytes pass a cap of 5 and fail one of 4, so the cap is inclusive.
    EXPECT_EQ(textOf(*files.read(save, 5)), "12345");
    EXPECT_FALSE(files.read(save, 4));
    EXPECT_FALSE(files.read(home / "missing", 5));
    // With the largest cap there is, size can't be the reason for refusing; a folder is refused
    // for not being a file.
    EXPECT_FALSE(files.read(home.path(), SIZE_MAX));
}

TEST_F(FilesTest, MapsOnlyFilesWithinTheCapAndGivesBackTheirPagesOnly) {
    // A few pages, each of its own letter, so that a page read again is seen to be whole.
    std::string content;
    // Five letters of 5000 bytes make 25,000, which spreads over seven pages of 4096 bytes.
    for (char letter = 'a'; letter <= 'e'; ++letter) {
        content.append(5000, letter);
    }
    writeContent(save, content);
    for (const auto& [cap, maps] : {std::pair{content.size(), true}, std::pair{content.size() - 1, false}}) {
        EXPECT_EQ(bool(files.map(save, cap)), maps) << cap;
    }
    EXPECT_FALSE(files.map(home / "missing", 5));
    EXPECT_FALSE(files.map(home.path(), SIZE_MAX));
    writeContent(home / "empty", "");
    // An empty file is a case of its own, since mmap refuses a length of zero; it must still give
    // a mapping, with empty text.
    EXPECT_EQ((*files.map(home / "empty", 5))->text(), "");

    const Files::Mapped mapped =
        outcomeOf<Files::Mapped>([&](auto done) { return files.mapAsync(save, content.size(), std::move(done)); });
    ASSERT_TRUE(mapped) << mapped.error();
    const std::string_view text = (*mapped)->text();
    ASSERT_EQ(text, content);
    // The range starts 100 bytes in, inside a page. Released pages of a mapped file are loaded
    // from it again when they are next read.
    releasePages(text.substr(100));
    EXPECT_EQ(text, content);

    // Bytes that were never mapped keep what they hold.
    const std::string copy = content;
    // This string has no file behind it, so dropping its pages would lose what they hold.
    releasePages(copy);
    EXPECT_EQ(copy, content);
}

/// How much of the mapping that begins at `start` this process holds, in KiB.
int residentKiBOfMapping(const void* start) {
    std::ifstream smaps("/proc/self/smaps");
    std::ostringstream begin;
    // A mapping's heading in smaps begins with its address range in hex, as in 7f12a000-7f13a000,
    // so the start and a dash identify it.
    begin << std::hex << reinterpret_cast<std::uintptr_t>(start) << '-';
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        // A heading has a dash before its first space, which the field lines lack. Each heading
        // sets the flag anew, so the Rss found next belongs to the wanted mapping.
        if (line.find('-') != std::string::npos && line.find(' ') > line.find('-') && !line.starts_with("Rss")) {
            inside = line.starts_with(begin.str());
        } else if (inside && line.starts_with("Rss:")) {
            return std::stoi(line.substr(4));
        }
    }
    // No such mapping: -1 fails both the check for more than 0 and the one for exactly 0.
    return -1;
}

TEST_F(FilesTest, GivingBackAMappedPicturesBytesGivesBackThePagesReadWithThem) {
    // Reading a byte maps the pages around it too, which a picture's bytes alone would leave held after it is decoded.
    writeContent(save, std::string(512 << 10, 'x'));
    const Files::Mapped mapped = files.map(save, 512 << 10);
    ASSERT_TRUE(mapped) << mapped.error();
    const std::string_view text = (*mapped)->text();
    const std::string_view picture = text.substr(200 << 10, 100);
    // Reading this byte is what brings pages in; the count that follows needs some to be held.
    ASSERT_EQ(picture.front(), 'x');
    ASSERT_GT(residentKiBOfMapping(text.data()), 0);
    releasePages(picture);
    EXPECT_EQ(residentKiBOfMapping(text.data()), 0);
    // Comes after the count, because reading the picture loads its pages again.
    EXPECT_EQ(picture, std::string(100, 'x'));
}

TEST_F(FilesTest, WorkRunsInOrderAndEndsEvenWhenItsRequestIsDropped) {
    const auto unheard = [](const Status&) { ADD_FAILURE() << "a dropped request was answered"; };
    const fs::path backup = files.places().backup;
    // Cancelling silences the answer but not the work: the save is written, copied and then
    // removed, in that order, or the backup checked below would lack its coins.
    files.replaceAsync(save, bytesOf("coins"), unheard).cancel();
    files.copyAsync(save, backup, unheard).cancel();
    EXPECT_TRUE(outcomeOf([&](auto done) { return files.removeAsync(save, done); }));
    EXPECT_FALSE(files.exists(save));

    // The save is gone by now, so this copy fails, and it must leave the earlier backup as it was.
    EXPECT_FALSE(outcomeOf([&](auto done) { return files.copyAsync(save, backup, done); }));
    EXPECT_EQ(textOf(*outcomeOf<Result<Bytes>>([&](auto done) { return files.readAsync(backup, 99, done); })), "coins");
}

TEST_F(FilesTest, ThePermissionIsWhetherTheBackupsFolderCouldBeWritten) {
    const auto ask = [&](auto answer) { return files.askPermission(answer); };
    EXPECT_TRUE(outcomeOf<bool>(ask));
    // Asking must not leave the folder behind, even when the answer is yes.
    EXPECT_FALSE(files.exists(home / "shared"));
    home.write("shared", "a file in the folder's place");
    EXPECT_FALSE(outcomeOf<bool>(ask));
}

} // namespace
} // namespace qm::test
