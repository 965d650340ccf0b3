/*
 * Tests the save classes without the game around them, on real files in a temporary folder. A case
 * puts a record on the disk, reads it through MainSave inside a stage event, changes fields or
 * levels in further events and then looks at the files. Values are written by the time the event
 * that asked for it ends, whereas backups and restores finish through the event queue, which has
 * to be settled or emptied by hand before their result counts.
 */
#include "platform/system/DiskFiles.h"
#include "runtime/Stage.h"
#include "runtime/amf/Amf3.h"
#include "shell/save/CompletionSet.h"
#include "shell/save/LevelSaves.h"
#include "shell/save/SaveBackup.h"
#include "shell/save/SaveFiles.h"
#include "support/Settle.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace qm::test {
namespace {

using testing::ElementsAre;

/// The save classes on a real disk, with a few fields of each kind.
class SavesTest : public testing::Test {
protected:
    void put(const std::filesystem::path& file, const Record& record) { writeContent(file, amf3::encode(record)); }
    Record onDisk(const std::filesystem::path& file) const { return readRecord(files, file).value(); }

    // The read runs inside an event, so whatever it makes of older keys is on the disk when this
    // returns.
    void launchWith(const Record& record) {
        put(mainFile, record);
        stage.dispatch([this] { ASSERT_EQ(save.read(), MainSave::Found::Restored); });
    }

    // Members are built from top to bottom and take those above them by reference, so the order of
    // these declarations matters.
    TempFolder home;
    const std::filesystem::path mainFile = home / "QuillmarkHD.conf";
    const std::filesystem::path backupFile = home / "shared/QuillmarkHD.conf";
    EventQueue events;
    DiskFiles files{events, {.storage = home.path(), .backup = backupFile}};
    Stage stage;
    SaveFiles saveFiles{files, stage};
    MainSave save{saveFiles};
    LevelSaves levels{saveFiles};
    SaveBackup backup{files, saveFiles, save};
    // With this mode a plain set() is picked up by the next write. A field of the default mode,
    // such as boxes, needs store() or save() to get into the file.
    Saved<int> coins{save, "tcoin", 0, Keeping::StoredAtEveryWrite};
    Saved<List> open{save, "arrWaitingRemove", List{1}};
    Saved<int> boxes{save, "TotalBox", 24};
    Saved<std::string> news{save, "news_version", "1"};
    Saved<bool> skipped{save, "levelComplete1", false, Keeping::NotReadBack};
    CompletionSet completed{save};
};

TEST_F(SavesTest, AValueOfTheWrongKindCostsOnlyItsOwnField) {
    launchWith({{"tcoin", 7},
                {"arrWaitingRemove", "not a list"},
                {"TotalBox", 4294967296.0 + 20.9},
                {"news_version", 12},
                {"levelComplete1", true},
                {"completed", Record{{"Game2", true}, {"Game3", false}}}});
    EXPECT_EQ(*coins, 7);
    EXPECT_EQ(*open, List{1});
    // The number is 2 to the power of 32 plus 20.9. It loses its fraction and wraps around at 32
    // bits, which leaves 20.
    EXPECT_EQ(*boxes, 20);
    EXPECT_EQ(*news, "12");
    EXPECT_FALSE(*skipped);
    EXPECT_TRUE(completed.has(2));
    // Game3 is listed as false and therefore does not count as completed.
    EXPECT_EQ(completed.count(), 1);
}

TEST_F(SavesTest, TheFileGetsWhatWasStoredAndKeepsWhatIsUnknown) {
    const Record stranger{{"when", Value::Date{5}}};
    launchWith({{"tcoin", 1}, {"stranger", stranger}, {"arrWaitingRemove", List{0, "odd", 2.5}}});
    stage.dispatch([this] {
        addOnce(open.edit(), 3);
        // store() fixes the list as it is now, with the 3 added, so the clear() that follows
        // changes the field but not the file.
        open.store();
        open.edit().clear();
        boxes.set(5);
        coins.set(9);
        save.MainStorage();
        news.store("too late for this write");
    });
    const Record file = onDisk(mainFile);
    // The 3 is added behind entries of other kinds, which the field carries along unchanged.
    EXPECT_EQ(file.get("arrWaitingRemove"), (List{0, "odd", 2.5, 3}));
    EXPECT_EQ(file.get("tcoin"), 9);
    EXPECT_EQ(file.get("stranger"), stranger);
    EXPECT_FALSE(file.has("TotalBox"));
    EXPECT_FALSE(file.has("news_version"));
    EXPECT_EQ(save.read(), MainSave::Found::Restored) << "the digest is not upset by values of other writers";
}

TEST_F(SavesTest, NoBitFlippedInAWrittenSaveIsTakenForOtherValues) {
    launchWith({{"tcoin", 1}, {"stranger", "kept as it was"}});
    stage.dispatch([this] {
        // store() only sets the values aside, and the save() at the end writes them together.
        completed.add(3);
        open.store(List{1, 2, 3});
        boxes.store(7);
        news.store("4");
        coins.save(150);
    });
    const std::string written = contentOf(mainFile);
    for (std::size_t bit = 0; bit < 8 * written.size(); ++bit) {
        SCOPED_TRACE(testing::Message() << "bit " << bit % 8 << " of byte " << bit / 8);
        std::string flipped = written;
        // Exactly one bit differs from the written file in each round, since flipped starts as a
        // fresh copy.
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << bit % 8));
        // Most flips leave no whole record, and only those that do are worth the disk.
        const std::optional<Record> decoded = amf3::decode(flipped);
        if (!decoded || !save.isWhole(*decoded)) {
            continue;
        }
        writeContent(mainFile, flipped);
        MainSave::Found found{};
        stage.dispatch([this, &found] {
            // Coins and boxes are zeroed first, so the 150 and the 7 below can only come from the
            // file.
            coins.set(0);
            boxes.set(0);
            found = save.read();
        });
        // What still reads holds what was written: the flip renamed the digest's own key, which leaves a save as
        // from before the digest, or it spelled the same record another way that the decoder takes.
        EXPECT_EQ(found, MainSave::Found::Restored);
        EXPECT_EQ(std::make_tuple(*coins, *open, *boxes, *news, completed.count()),
                  std::make_tuple(150, List{1, 2, 3}, 7, "4", 1));
        EXPECT_EQ(save.stored("stranger"), Value("kept as it was"));
    }
}

TEST_F(SavesTest, OlderKeysBecomeListsOnce) {
    launchWith({{"tcoin", 1},
                {"isWaitingTimeRemove_level_101", true},
                {"isWaitingTimeRemove_level_9", false},
                {"isWaitingTimeRemove_level_4", Value{}},
                {"puzzlevideoVar1013", 1},
                {"puzzlevideoVar703", 1},
                {"puzzlevideoVar12", 1},
                {"isAchieveGet_30", true},
                {"isAchieveGet_31", true},
                {"Arr_hintUse", List{}},
                {"hintUse_var_2", true}});
    // The numbers come out in ascending order behind a leading 0. Level 9 is taken although its
    // key holds false, and level 4 is not, because its key holds no value.
    EXPECT_EQ(*open, (List{0, 9, 101}));
    const Record file = onDisk(mainFile);
    EXPECT_EQ(file.get("arrVideoPuzzles"), (List{0, "12", "1013"}));
    EXPECT_EQ(file.get("Arr_isAchieveGet"), (List{0, 30}));
    EXPECT_EQ(file.get("Arr_isAchieve"), List{0});
    // A list that is already there wins, even an empty one, so hintUse_var_2 is not converted.
    // Without this a list emptied later would fill up again from the old keys.
    EXPECT_EQ(file.get("Arr_hintUse"), List{});
    EXPECT_TRUE(file.has("puzzlevideoVar12"));
}

TEST_F(SavesTest, AnEventWritesEachFileOnceAndTheMainSaveFirst) {
    levels.open(1);
    std::vector<std::string> written;
    // The hook serves only as a witness here: it notes the rename that puts a file in place and
    // returns false, so no step fails.
    files.failWhen([&written](const std::filesystem::path& file, WriteStep step) {
        if (step == WriteStep::Rename) {
            written.push_back(file.filename());
        }
        return false;
    });
    stage.dispatch([this] {
        levels.storeData1(1, std::make_shared<Record>());
        coins.save(1);
        boxes.save(2);
        levels.storeData1(2, std::make_shared<Record>());
    });
    // An empty event would show a write left over from the one before.
    stage.dispatch([] {});
    EXPECT_THAT(written, ElementsAre("QuillmarkHD.conf", "File1to20.conf"));
}

TEST_F(SavesTest, AFailureAtAnyStepLeavesTheOldFileOrTheNewAndTheNextWriteMendsIt) {
    const auto writeAll = [this](int value) {
        stage.dispatch([&] {
            coins.save(value);
            levels.storeData1(1, std::make_shared<Record>(Record{{"timeCount", value}}));
            backup.AutoBackup();
        });
        // The backup is copied through the event queue, so its file may be read only after
        // settling.
        settle(events);
    };
    const auto valuesOnDisk = [this] {
        return List{onDisk(mainFile).get("tcoin"), onDisk(backupFile).get("tcoin"),
                    onDisk(home / "File1to20.conf").get("Game1").asRecord()->get("timeCount")};
    };
    for (const WriteStep failing : kWriteSteps) {
        files.failWhen({});
        // A round begins with an undisturbed write of 1, which also shows that the failure of the
        // round before has left nothing stuck.
        writeAll(1);
        EXPECT_EQ(valuesOnDisk(), List(3, 1));
        files.failWhen([failing](const std::filesystem::path&, WriteStep step) { return step == failing; });
        writeAll(2);
        // A failure up to and including the rename leaves 1 in all three files. After the rename
        // the new file is already in place, so they hold 2. The comparison relies on the order of
        // the WriteStep values.
        EXPECT_EQ(valuesOnDisk(), List(3, failing > WriteStep::Rename ? 2 : 1));
    }
}

TEST_F(SavesTest, EachLevelGoesToTheFileOfItsRange) {
    const std::tuple<const char*, int, int> ranges[] = {{"File1to20.conf", 1, 20},
                                                        {"File21to40.conf", 21, 40},
                                                        {"File41to60.conf", 41, 60},
                                                        {"File61to80.conf", 61, 80},
                                                        {"File81to101.conf", 81, 101}};
    for (const auto& [name, first, last] : ranges) {
        const std::shared_ptr<Record> game = levels.open(first);
        EXPECT_EQ(contentOf(home / name), "");
        stage.dispatch([&, first = first, last = last] {
            levels.storeData1(first, game);
            // Changed after it was handed over, yet expected in the file: the level's record is
            // shared and not encoded until the event ends.
            game->set("saved", "saved");
            levels.storeData1(last, std::make_shared<Record>());
            // Level 102 lies beyond the last range and a null record holds nothing to store. Both
            // calls must leave the file with just its first and last level.
            levels.storeData1(102, game);
            levels.storeData1(first, nullptr);
            EXPECT_EQ(*levels.open(first), *game) << "a read sees what this event wrote";
        });
        EXPECT_EQ(onDisk(home / name),
                  (Record{{numberedKey("Game", first), game}, {numberedKey("Game", last), Record{}}}));
    }
    home.write("File1to20.conf", "damaged");
    EXPECT_TRUE(levels.open(1)->empty());
}

TEST_F(SavesTest, AWriteDuringARecoveryCannotUndoIt) {
    put(mainFile, {{"TotalBox", 1}});
    put(backupFile, {{"tcoin", 70}, {"TotalBox", 3}});
    // The main save has no tcoin, which is enough to count as damaged.
    EXPECT_EQ(save.read(), MainSave::Found::Damaged);
    backup.CrashRecover();
    // The copy is on the disk by now, and the game has not heard of it yet.
    const EventQueue::Event copied = events.await(std::chrono::seconds(60));
    // The game still holds its old values here. Writing them now would replace the recovered 3
    // boxes.
    stage.dispatch([this] { save.MainStorage(); });
    stage.dispatch(copied);
    EXPECT_EQ(*coins, 70);
    EXPECT_EQ(onDisk(mainFile).get("TotalBox"), 3);
}

TEST_F(SavesTest, WritesHeldForARestoreThatFailsAreNotLost) {
    launchWith({{"tcoin", 1}});
    put(backupFile, {{"tcoin", 70}});
    files.failWhen([](const std::filesystem::path&, WriteStep) { return true; });
    backup.restore();
    files.failWhen({});
    // The failure has not been handed over yet, so this write is held back. Settling delivers the
    // failure, and the 2 must then reach the disk.
    stage.dispatch([this] { coins.save(2); });
    stage.dispatch([this] { settle(events); });
    EXPECT_EQ(onDisk(mainFile).get("tcoin"), 2);
}

TEST_F(SavesTest, ABackupIsReplacedOnlyByAWholeSaveThatIsAsFarOn) {
    const Record one{{"Game1", true}};
    const Record two{{"Game1", true}, {"Game2", true}};
    // An empty string stands for an existing file of no bytes, whereas an empty optional in the
    // table means that the save is made by playing.
    const std::optional<std::string> empty = "";
    const std::optional<std::string> coinless = amf3::encode({{"completed", two}});
    const struct {
        const char* what;
        std::optional<std::string> main;
        Record backedUp;
        bool automatic;
        bool replaced;
    } backups[] = {
        {"an empty save", empty, {}, false, false},
        {"a save without coins", coinless, {}, false, false},
        {"fewer finished levels", {}, two, true, false},
        {"fewer, asked for by the player", {}, two, false, true},
        {"as many", {}, one, true, true},
        {"more", {}, {}, true, true},
    };
    for (const auto& [what, main, backedUp, automatic, replaced] : backups) {
        SCOPED_TRACE(what);
        const Record kept{{"tcoin", 70}, {"completed", backedUp}};
        put(backupFile, kept);
        if (main) {
            writeContent(mainFile, *main);
        } else {
            stage.dispatch([this] {
                completed.add(1);
                coins.save(5);
            });
        }
        // A copy begins even when it will be refused, so the return value does not tell the
        // outcome. Only the file does, where 70 means kept and 5 means replaced.
        ASSERT_EQ(automatic ? backup.AutoBackup() : backup.BackUpMainStorage(), SaveBackup::Start::Begun);
        settle(events);
        EXPECT_EQ(onDisk(backupFile).get("tcoin"), replaced ? Value(5) : Value(70));
    }
}

} // namespace
} // namespace qm::test
