/*
 * Plays level one through MirroredWindow, checks the level's state after the steps, closes the
 * game's window and looks into the file it saved. A second launch on the same home folder then has
 * to continue in the same scene with the item still held.
 */
#include "runtime/amf/Amf3.h"
#include "support/GameTest.h"
#include "support/MirroredWindow.h"

#include <gmock/gmock.h>

namespace qm::test {
namespace {

/// Where the first level's saved game stands.
Value savedScene(const std::filesystem::path& saves) {
    // A file that does not decode, or one without a Game1 record, gives an empty Value, so the
    // test fails on its comparison instead of following a null pointer.
    const std::optional<Record> file = amf3::decode(contentOf(saves / "File1to20.conf"));
    const std::shared_ptr<Record> game = file ? file->get("Game1").asRecord() : nullptr;
    return game ? game->get("labelname") : Value();
}

class RealPlay : public GameTest {
protected:
    void steps(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            window.step(line);
        }
    }

    // The window is built from the screen and the home folder, so it is declared after both and
    // destroyed before them.
    const VirtualScreen screen;
    const TempFolder realHome;
    MirroredWindow window{screen, realHome.path(), [this]() -> Driver& { return driver(); },
                          [this](std::string_view line) { play(line); }};
};

TEST_F(RealPlay, AFirstLaunchTakesAnItemInLevelOneAndAClosedWindowContinuesThere) {
    window.launch();
    steps({"until screen preloader", "tap TitleBtn", "tap close_btn", "tap lagpop.okbtn", "tap start_mc", "tap skipBtn",
           "tap skipBtn", "tap cntrlRoom", "tap map1", "tap s1", "tap a1", "until level.scene start", "tap playbtn1",
           "tap skipee", "tap zoom4", "tap obj3"});
    ASSERT_EQ(level().items.size(), 1U);

    screen.closeWindow();
    const Exit closed = window.game().wait();
    EXPECT_EQ(closed.status, 0) << closed.errors;
    EXPECT_THAT(closed.errors, testing::Not(testing::HasSubstr("script error")));
    EXPECT_EQ(savedScene(realHome / ".local/share/quillmark"), Value("zoom4"));

    // Closing the window saves as going away does; the driver's app is then killed.
    driver().away();
    // realHome outlives the restart, so this launch finds the save made above.
    restart();
    window.launch();
    steps({"until screen preloader", "tap TitleBtn", "tap start_mc", "tap cntrlRoom", "tap map1", "tap s1", "tap a1",
           "until level.scene start", "tap playbtn1", "tap btnContinue"});
    ASSERT_EQ(level().scene, "zoom4");
    ASSERT_EQ(level().items.size(), 1U);
    const Exit ended = window.game().terminate();
    EXPECT_EQ(ended.status, 0) << ended.errors;
}

} // namespace
} // namespace qm::test
