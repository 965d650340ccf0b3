/*
 * Plays the backup screen by scripted taps and then compares the main save with the backup on the
 * disk. A case seeds a balance and boots to the title before it opens the screen, where RS copies
 * the backup over the main save and BKS copies the main save over the backup. A backup that a case
 * restores has to be written before the tap.
 */
#include "platform/system/DiskFiles.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

class BackupScreenTest : public GameTest {
protected:
    void openWithCoins(int coins) {
        seedSave({{"tcoin", coins}});
        bootToTitle();
        tap("SaveMe");
    }
};

TEST_F(BackupScreenTest, ABackupIsACopyOfTheMainSave) {
    openWithCoins(95);
    play(R"(tap RS
            expect not visible pros
            tap nofile.ret1
            tap BKS
            expect visible pros
            wait 0
            expect screen title1)");
    EXPECT_EQ(readSave(backup()).get("tcoin"), 95);
}

TEST_F(BackupScreenTest, ARestoreReplacesNewerProgressAndOutlastsLaterWrites) {
    writeSave({{"tcoin", 70}, {"Language", "german"}, {"LangPanelSaw", true}}, backup());
    openWithCoins(95);
    play(R"(tap RS
            expect visible pros
            wait 0
            expect screen title1
            expect coins 70
            away
            return
            tap continu
            expect saved tcoin 70)");
    // The restored save names german, so the running game has to take over the language along with
    // the coins.
    EXPECT_EQ(clip("RS_POP").language(), Language::German);
    play("tap RS_CLOSE\n expect ended true");
}

TEST_F(BackupScreenTest, AFailedCopySaysSoAndChangesNothing) {
    const auto expectFailure = [this](std::string_view button, const std::string& kind) {
        tap(button);
        play("wait 0\n expect not visible pros\n expect label copyFailed " + kind);
        play("tap copyFailed.okbtn\n expect screen Backup\n expect coins 95\n expect saved tcoin 95");
    };
    writeContent(backup(), "damaged");
    openWithCoins(95);
    expectFailure("RS", "restore");

    writeSave({{"tcoin", 70}}, backup());
    // From here a sync fails for any file, so even the whole backup with 70 coins cannot be
    // copied, in either direction.
    driver().files().failWhen([](const std::filesystem::path&, WriteStep step) { return step == WriteStep::Sync; });
    expectFailure("RS", "restore");
    expectFailure("BKS", "backup");
    play(R"(key back
            tap BackupBtn
            wait 0
            expect visible exit_panel.backupFailed
            expect not visible exit_panel.okbtn)");
    EXPECT_EQ(readSave(backup()).get("tcoin"), 70);
}

TEST_F(BackupScreenTest, WithoutThePermissionATapOnlyAsksAgain) {
    options.permission = false;
    openWithCoins(95);
    // Granting the permission does not finish the earlier tap, and the next tap still copies
    // nothing. Only the one after it writes the backup.
    play("tap BKS\n wait 0\n permission on\n tap BKS\n wait 0\n expect not visible pros\n expect screen Backup");
    EXPECT_FALSE(exists(backup()));
    play("tap BKS\n wait 0");
    EXPECT_TRUE(exists(backup()));
}

} // namespace
} // namespace qm::test
