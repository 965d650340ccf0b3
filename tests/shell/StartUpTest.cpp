/*
 * Covers a launch from the first logo to the title: how long the screens hold, which save the game
 * starts from, what it tidies away and what happens when bundles are late or absent. Most cases
 * arrange files in a temporary home, launch by waiting for a screen, and then compare the game's
 * state with the main save, the backup and the copy set aside as damaged. Files and options have
 * to be in place before the launch, so loops end the running game first. One case builds the
 * start-up objects itself to control when loads are delivered.
 */
#include "shell/StartUp.h"

#include "platform/App.h"
#include "platform/system/DiskFiles.h"
#include "platform/system/Folders.h"
#include "runtime/Stage.h"
#include "runtime/amf/Amf3.h"
#include "shell/AssetClassRegistry.h"
#include "shell/ShellTimeline.h"
#include "shell/save/MainSave.h"
#include "shell/save/SaveBackup.h"
#include "shell/save/SaveFiles.h"
#include "support/GameTest.h"
#include "support/Playthrough.h"
#include "support/Settle.h"

namespace qm::test {
namespace {

using testing::HasSubstr;

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheChainKeepsItsTimesAndIgnoresThePlayer) {
    wait(2500);
    EXPECT_EQ(screen(), "brklogo");
    // Single milliseconds find the exact moment of the change, from which the times below are
    // counted.
    while (screen() == "brklogo") {
        wait(1);
    }
    EXPECT_EQ(contentOf(storage()), "");

    const std::pair<const char*, int> chain[] = {{"declaration", 3500}, {"ganalytics", 1100}, {"admob", 1000},
                                                 {"promote", 1100},     {"viral", 1000},      {"coremob", 1500}};
    for (const auto& [label, held] : chain) {
        EXPECT_EQ(screen(), label);
        // Neither the back key nor a trip away may open a panel or use up time, since the hold
        // below is still expected in full.
        play("key back\n away\n return\n expect not visible exit_panel\n expect not visible popupMc");
        // One millisecond short the screen must still stand, and with the last one it must be
        // gone.
        wait(held - 1);
        EXPECT_EQ(screen(), label);
        wait(1);
    }
    play(R"(expect screen preloader
            tap TitleBtn
            wait 199
            expect screen preloader
            wait 1
            expect screen LangBg)");
}

TEST_F(StartUpTest, WhichSaveALaunchStartsFrom) {
    using File = std::optional<std::string>;
    const File older = amf3::encode({{"tcoin", 70}});
    const File newer = amf3::encode({{"tcoin", 95}});
    const File coinless = amf3::encode({{"totalGems", 4}});
    // The first six bytes of a good save, so the record breaks off early.
    const File damaged = newer->substr(0, 6);
    // Only a marker: the loop below compares with it and makes a directory instead of writing this
    // text.
    const File folder = "a folder";
    const struct {
        const char* what;
        File main;
        File backup;
        int coins;
        bool permission = true;
    } launches[] = {
        {"an ordinary launch", newer, older, 95},
        {"a reinstall", {}, older, 70},
        {"a reinstall, not permitted", {}, older, 0, false},
        {"a reinstall, with a damaged backup", {}, damaged, 0},
        {"an empty save is recovered", "", older, 70},
        {"an empty save and no backup is a first launch", "", {}, 0},
        {"a folder in place of the save is recovered", folder, older, 70},
        {"a save without coins is recovered", coinless, older, 70},
        {"a damaged save is recovered", damaged, older, 70},
        {"a damaged save, not permitted", damaged, older, 0, false},
        {"a damaged save and no backup", damaged, {}, 0},
        {"a damaged backup recovers nothing", coinless, damaged, 0},
    };
    for (const auto& launch : launches) {
        SCOPED_TRACE(launch.what);
        kill();
        remove_all(home.path());
        for (const auto& [path, file] : {std::pair(storage(), launch.main), std::pair(backup(), launch.backup)}) {
            if (file == folder) {
                // The inner directory shows later that the folder was moved aside with its
                // content.
                create_directories(path / "inside");
            } else if (file) {
                writeContent(path, *file);
            }
        }
        options.permission = launch.permission;
        until("screen ganalytics");
        EXPECT_EQ(state().coins, launch.coins);
        // A balance of 70 can only come from the backup, and it has to be in the main save as
        // well, not just in memory.
        if (launch.coins == 70) {
            EXPECT_EQ(readSave().get("tcoin"), 70);
        }
        const auto kept = storage("QuillmarkHD.conf.damaged");
        if (launch.main == folder) {
            EXPECT_TRUE(is_directory(kept / "inside"));
        } else {
            // Set aside is a main save that existed, had content and could not be used. This holds
            // even when no backup could replace it, as for a damaged save without the permission.
            const bool keeps = launch.main && launch.main != newer && !launch.main->empty();
            EXPECT_EQ(exists(kept) ? contentOf(kept) : "", keeps ? *launch.main : "");
        }
    }
}

TEST_F(StartUpTest, ABalanceThatCannotBeRightIsDamage) {
    // The nearest possible balance lies between 0 and 2147483647. So -5 becomes 0, and 2147483653
    // becomes the maximum instead of wrapping around to -2147483643. Values such as "150" and
    // 150.5 can be salvaged as 150 but still count as damage, so a whole backup is preferred to
    // them.
    constexpr int kMost = std::numeric_limits<int>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Without a whole backup the rest of the save is kept, and the balance is the nearest that can be.
    const std::tuple<const char*, Value, int> balances[] = {
        {"tcoin", "abc", 0},
        {"tcoin", List{150}, 0},
        {"tcoin", Record{{"n", 150}}, 0},
        {"tcoin", nan, 0},
        {"tcoin", infinity, kMost},
        {"tcoin", 1e300, kMost},
        {"tcoin", 2147483648.0, kMost},
        {"tcoin", 2147483653.0, kMost},
        {"tcoin", -5, 0},
        {"tcoin", "150", 150},
        {"tcoin", 150.5, 150},
        {"totalGems", -3, 0},
        {"totalGems", 2147483653.0, kMost},
    };
    enum class Where { MainWithAWholeBackup, MainAlone, BackupAlone };
    constexpr const char* kWhere[] = {"in the main save, with a whole backup", "in the main save alone",
                                      "in the backup alone, after a reinstall"};
    for (const auto& [key, balance, salvaged] : balances) {
        for (const Where where : {Where::MainWithAWholeBackup, Where::MainAlone, Where::BackupAlone}) {
            SCOPED_TRACE(testing::Message() << key << " " << amf3::encode({{"v", balance}}).substr(4) << ", "
                                            << kWhere[static_cast<int>(where)]);
            kill();
            remove_all(home.path());
            Record save{{"tcoin", 40}, {"totalGems", 6}, {"completed", Record{{"Game1", true}}}};
            save.set(key, balance);
            const Record whole{{"tcoin", 70}, {"totalGems", 2}};
            // Only one key is spoilt, and the other fields show whether the rest of the save
            // survives. For BackupAlone no main save is written at all.
            writeSave(save, where == Where::BackupAlone ? backup() : kMainSave);
            if (where == Where::MainWithAWholeBackup) {
                writeSave(whole, backup());
            }
            const std::string backedUp = exists(backup()) ? contentOf(backup()) : "";
            until("screen ganalytics");
            const bool recovered = where == Where::MainWithAWholeBackup;
            // A recovery takes both balances from the backup, 70 and 2. Otherwise the spoilt key
            // gets its salvaged value and the other keeps its own, 40 or 6.
            const int coins = recovered ? 70 : key == std::string_view("tcoin") ? salvaged : 40;
            const int gems = recovered ? 2 : key == std::string_view("totalGems") ? salvaged : 6;
            EXPECT_EQ(state().coins, coins);
            EXPECT_EQ(state().gems, gems);
            EXPECT_EQ(readSave().get("tcoin"), coins);
            EXPECT_EQ(readSave().get("totalGems"), gems);
            // The whole backup has no completed levels, so finding some after a recovery would
            // mean that the two saves had been mixed.
            EXPECT_EQ(readSave().has("completed"), !recovered);
            // Starting up must leave the backup byte for byte as it was, even when its balance had
            // to be corrected for the main save.
            EXPECT_EQ(exists(backup()) ? contentOf(backup()) : "", backedUp);
        }
    }
}

TEST_F(StartUpTest, ASaveChangedSinceItWasWrittenPlaysFromTheBackup) {
    // A balance the file holds in two bytes, and one it holds as a number of eight.
    for (const int balance : {150, 300000000}) {
        // AMF3 integers end at 268435455, which is why 300000000 is held as a double.
        SCOPED_TRACE(balance);
        kill();
        remove_all(home.path());
        seedSave({{"tcoin", balance}});
        bootToTitle();
        kill();
        // The game itself has written this file, so it carries the digest that the flips have to
        // upset.
        const std::string written = contentOf(storage());
        writeContent(backup(), written);
        const std::string alone = amf3::encode({{"tcoin", balance}});
        const std::size_t from = alone.find("tcoin") + 5;
        // The encoding of a record with nothing but the balance shows which bytes the value takes,
        // its type marker included. The last byte closes the record and is left out.
        const std::string value = alone.substr(from, alone.size() - from - 1);
        const std::size_t at = written.find("tcoin") + 5;
        // Makes sure that the same bytes follow the key in the game's own file, or the flips would
        // hit something else.
        ASSERT_EQ(written.substr(at, value.size()), value);
        for (std::size_t bit = 0; bit < 8 * value.size(); ++bit) {
            SCOPED_TRACE(testing::Message() << "bit " << bit << " of " << 8 * value.size());
            std::string flipped = written;
            flipped[at + bit / 8] = static_cast<char>(flipped[at + bit / 8] ^ (1 << bit % 8));
            writeContent(storage(), flipped);
            bootToTitle();
            EXPECT_EQ(contentOf(storage("QuillmarkHD.conf.damaged")), flipped) << "the save is taken as damaged";
            EXPECT_EQ(state().coins, balance);
            kill();
            // The backup has to stay whole, because the next round recovers from it again.
            EXPECT_EQ(contentOf(backup()), written);
        }
    }
    writeSave({{"tcoin", 95}, {"LangPanelSaw", true}});
    bootToTitle();
    EXPECT_EQ(state().coins, 95) << "a save from before the digest is read as it was";
}

TEST_F(StartUpTest, AnEmptySavePlaysFromTheBackupAndTheNextBackupKeepsIt) {
    writeContent(storage(), "");
    Record player = seasonedPlayer();
    player.set("tcoin", 150);
    writeSave(player, backup());
    play(launchInto(1));
    EXPECT_EQ(state().coins, 150);
    play("include steps/level1-skipped.drive\n"
         "wait 1000");
    const Record backedUp = readSave(backup());
    EXPECT_EQ(backedUp.get("completed"), (Record{{"Game1", true}}));
    EXPECT_EQ(backedUp.get("tcoin"), state().coins);
    // Play went on from the recovered 150. Had the empty save counted as a first launch, the
    // backup would now hold a far smaller balance.
    EXPECT_GE(state().coins, 150);
}

TEST_F(StartUpTest, TheTemporaryFilesOfInterruptedSavesAreRemoved) {
    const char* const leftovers[] = {"QuillmarkHD.conf.a1B2c3", "File21to40.conf.XyZ789"};
    // These differ from a temporary name in the ending after .conf, which has six letters or
    // digits there: damaged has seven, a1B2c has five, and notes.conf.txt has three.
    const char* const kept[] = {"QuillmarkHD.conf.damaged", "notes.conf.txt", "File1to20.conf.a1B2c"};
    seedSave();
    for (const char* name : leftovers) {
        writeContent(storage(name), "cut short");
    }
    for (const char* name : kept) {
        writeContent(storage(name), "someone's");
    }
    const std::filesystem::path backupLeftover = backup().string() + ".Q1w2E3";
    writeContent(backupLeftover, "cut short");
    until("screen declaration");
    for (const char* name : leftovers) {
        EXPECT_FALSE(exists(storage(name))) << name;
    }
    for (const char* name : kept) {
        EXPECT_TRUE(exists(storage(name))) << name;
    }
    EXPECT_FALSE(exists(backupLeftover));
}

TEST_F(StartUpTest, ABundleThatDoesNotLoadIsNamedAndKeepsTheTitleShut) {
    options.bundles = home / "bundles";
    create_directory(options.bundles);
    // The bundles are linked, not copied, so the removal below takes away a link and leaves the
    // packaged file alone.
    for (const auto& bundle : std::filesystem::directory_iterator(packagedBundles())) {
        create_symlink(bundle.path(), options.bundles / bundle.path().filename());
    }
    remove(options.bundles / "WALK_panel.qmb");
    until("screen preloader");
    EXPECT_THAT(text("bundleFailure"), HasSubstr("WALK_panel.qmb"));
    // The tap on the stage would lead to the title if the bundles were complete. Here the
    // preloader has to stay.
    play(R"(tap 400 440
            wait 1000
            expect screen preloader
            expect fits
            tap bundleFailure.quitBtn
            expect ended true)");
    // The back key leads out as well.
    restart();
    play(R"(until screen preloader
            key back
            tap exit_btn
            expect ended true)");
}

// The driver lets loads finish before its clock goes on, so a slow disk has to be played by hand.
TEST_F(StartUpTest, AnEarlyTapWaitsForTheBundles) {
    EventQueue events;
    DiskFiles files{events, {.storage = home.path(), .bundles = packagedBundles()}};
    Stage stage;
    AssetClassRegistry classes{stage, files};
    ShellTimeline shell{classes};
    SaveFiles saveFiles{files, stage};
    MainSave save{saveFiles};
    SaveBackup saveBackup{files, saveFiles, save};
    App app;
    // Nothing calls this object later. Constructing it is enough to connect the shell, the loads
    // and the saves, and it has to live until the end of the case.
    const StartUp startUp{shell, classes, save, saveBackup, app};

    shell.goTo(ShellFrame::Services);
    stage.advanceTo(Millis{1500});
    stage.pointer().press({400, 440});
    stage.pointer().release({400, 440});
    // Time passes, but nobody has emptied the event queue, so for the stage the bundles are still
    // loading and the tap is kept waiting.
    stage.advanceTo(Millis{5000});
    EXPECT_EQ(shell.label(), "preloader");
    EXPECT_TRUE(shell["waiting"].showing());
    // Settling delivers the loads, and the earlier tap then opens the title without a second one.
    settle(events);
    EXPECT_EQ(shell.label(), "title1");
    EXPECT_EQ(classes.getClass("exit_panel_mc")->totalFrames(), 4)
        << "a panel bundle has replaced the main one's class";
}

TEST_F(StartUpTest, ThePromotionNeverRepeatsTheSlotOfTheRunBefore) {
    // Every launch has the same seed, and so would draw the same slot.
    Value before;
    for (int launch = 0; launch < 3; ++launch) {
        restart();
        // Going away makes the game write its save, from which the slot is read.
        play("until screen preloader\n away");
        const Value slot = readSave().get("LastClickProm");
        // Only neighbouring launches are compared, so the third may draw the slot of the first
        // again.
        EXPECT_NE(slot, before);
        before = slot;
    }
}

} // namespace
} // namespace qm::test
