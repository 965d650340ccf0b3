/*
 * Plays what happens when a save cannot reach the disk, using a mounted tmpfs of 64 KiB that is
 * filled up or remounted read-only. The one case breaks the disk, boots, expects a single notice,
 * mends the disk and expects the next change to be written without a notice. Where mounting is not
 * possible the case is skipped.
 */
#include "support/GameTest.h"

#include <cstring>
#include <fstream>
#include <sys/mount.h>

namespace qm::test {
namespace {

/// A small file system of its own for the app's storage, so that it can fill up or turn read-only for real.
class SaveFailureTest : public GameTest {
protected:
    void SetUp() override {
        create_directories(storage().parent_path());
        if (mount("tmpfs", storage().parent_path().c_str(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "a tmpfs cannot be mounted here (" << std::strerror(errno)
                         << "); the full and the read-only disk are not played";
        }
        mounted_ = true;
    }

    void TearDown() override {
        // The game ends before its storage is taken away. GoogleTest calls TearDown even when
        // SetUp has skipped, so mounted_ decides whether there is anything to detach.
        kill();
        if (mounted_) {
            umount2(storage().parent_path().c_str(), MNT_DETACH);
        }
    }

    void remount(unsigned long flags) const {
        ASSERT_EQ(mount("tmpfs", storage().parent_path().c_str(), "tmpfs", MS_REMOUNT | flags, "size=64k"), 0)
            << std::strerror(errno);
    }

    /// Fills what is left of the disk.
    void fill() const {
        std::ofstream filler(storage("filler"), std::ios::binary);
        const std::string block(1024, 'x');
        // The loop ends when a write fails, which is the sign that the disk is full.
        while (filler.write(block.data(), block.size())) {
        }
    }

private:
    bool mounted_ = false;
};

TEST_F(SaveFailureTest, ASaveThatCannotBeWrittenIsToldOnceAndTriedAgainAtTheNextChange) {
    const std::pair<const char*, std::function<void()>> breakages[] = {
        {"a full disk", [this] { fill(); }},
        {"a read-only folder", [this] { remount(MS_RDONLY); }},
    };
    // The entries pair up with breakages by index: removing the filler frees the full disk, and
    // remounting without flags makes the folder writable again.
    const std::function<void()> mend[] = {[this] { remove(storage("filler")); }, [this] { remount(0); }};
    for (std::size_t kind = 0; kind < std::size(breakages); ++kind) {
        SCOPED_TRACE(breakages[kind].first);
        kill();
        remove(storage());
        // The seed is itself a write, so it has to come before the breakage.
        seedSave({{"tcoin", 250}});
        breakages[kind].second();
        bootToTitle();
        play(R"(expect visible saveFailure
                expect coins 250
                tap saveFailure.btnClose
                away
                return
                tap continu
                expect not visible saveFailure)");
        EXPECT_FALSE(readSave().has("saved")) << "the first visit of the title is not on the disk yet";

        mend[kind]();
        play("away\n return\n tap continu\n expect saved saved true\n expect not visible saveFailure");

        // A write has succeeded in between, so a new failure is told again.
        breakages[kind].second();
        play("away\n return\n tap continu\n expect visible saveFailure");
        mend[kind]();
    }
}

} // namespace
} // namespace qm::test
