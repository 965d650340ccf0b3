/*
 * Drives a game without rules through text commands and checks the driver itself: where taps land,
 * what is refused, how time passes and how errors come back. Tests put clips on the stage, send
 * commands through play or answer, and read the journal that the clips, the game and the timers
 * append to. Its order is the order of events. Time is the platform's own clock, so waits can be
 * checked to the millisecond.
 */
#include "drive/Interpreter.h"
#include "runtime/Library.h"
#include "runtime/bundle/Bundle.h"
#include "support/DrivenTest.h"

namespace qm::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// A game with no rules: each test lays out its stage, and reads what happened in its journal.
class DriverTest : public DrivenTest {
protected:
    // The fixed report gives the state and expect commands known values, and the back key throws
    // so that an error from within the game can be provoked.
    class Blank final : public Game {
    public:
        explicit Blank(std::vector<std::string>& journal) : journal_(journal) {}
        void activate() override { journal_.emplace_back("activate"); }
        void deactivate() override { journal_.emplace_back("deactivate"); }
        void backKey() override { throw ScriptError("the back key is broken"); }
        GameReport report() const override { return {.screen = "game page", .coins = 5}; }

    private:
        std::vector<std::string>& journal_;
    };

    // The factory touches platform and journal, which are initialised only after the base class,
    // so it must not run before the fixture is fully built.
    DriverTest()
        : DrivenTest([this](Platform& given, Stage&) {
              platform = &given;
              return std::make_unique<Blank>(journal);
          }) {}

    Clip& root() { return driver().stage().root(); }
    // The interpreter is made anew for a line, so nothing it holds carries over to the next.
    // Scripts to include are looked up in the home folder.
    std::string answer(std::string_view line) { return Interpreter(driver(), home.path()).command(line); }

    /// A clip with a tap area, which notes the clicks that it is the target of.
    Clip& add(Clip& parent, const std::string& name, Rect box) {
        // The clip stays at its parent's origin and only its area is offset, so the boxes of
        // nested clips can be written in stage coordinates.
        const HitArea area{{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
        const Timeline timeline{.className = "Box", .placements = {{.content = area, .spans = {{1, 1}}}}};
        Library library(driver().stage());
        library.add(std::make_shared<const Bundle>(BundleContents{.timelines = {timeline}}));
        Clip& clip = parent.addChild(library.getClass("Box", name));
        clip.on(Input::Click, [this, &clip](const InputEvent& event) {
            if (&event.target == &clip) {
                journal.push_back(clip.path());
            }
        });
        return clip;
    }

    // Null until the game has been made; tests reach for the driver or the stage first.
    Platform* platform = nullptr;
    std::vector<std::string> journal;
};

TEST_F(DriverTest, ATapFindsWhereAFingerWouldReachTheClipItself) {
    Clip& room = add(root(), "room", {100, 100, 200, 100});
    // The door leaves only a strip 5 wide of the room free, so a tap on the room has to find it.
    // The chest is covered by its door entirely, and a tap on it ends up there.
    add(room, "door", {100, 100, 195, 100});
    Clip& chest = add(root(), "chest", {400, 100, 50, 50});
    add(chest, "door", {400, 100, 50, 50});

    play("tap room\n tap chest\n tap door\n tap room.door\n tap 420 120");
    // The sheet covers the chest but not the room, so the plain name door now means the other
    // door.
    add(root(), "sheet", {350, 0, 450, 480});
    tap("door");
    EXPECT_THAT(journal, ElementsAre("room", "chest.door", "chest.door", "room.door", "chest.door", "room.door"));
}

TEST_F(DriverTest, WhatNoFingerReachesIsAnErrorAndNothingHappens) {
    add(root(), "hidden", {0, 0, 50, 50}).hide();
    // The stage is 800 wide, so this box begins just past its edge.
    add(root(), "offStage", {800, 0, 50, 50});
    add(root(), "covered", {100, 0, 50, 50});
    add(root(), "cover", {100, 0, 50, 50});
    Clip& locked = add(root(), "locked", {200, 0, 50, 50});
    add(locked, "key", {200, 0, 50, 50});
    locked.setChildrenInput(false);

    // After the four clips out of reach come a name that is only part of others, then malformed
    // arguments and unknown commands. All of them must be refused without a click.
    for (const char* line : {"tap hidden", "tap offStage", "tap covered", "tap key", "tap over", "tap", "tap 1 x",
                             "tap 1 2 3", "wait -1", "wait soon", "type x", "key up", "dance", "expect luck 7"}) {
        EXPECT_THAT(answer(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
    }
    EXPECT_THAT(journal, testing::IsEmpty());
    // A hidden clip is left out of the list, while a covered one stays in it as not tappable.
    EXPECT_THAT(answer("clips"), testing::AllOf(testing::Not(HasSubstr("hidden")),
                                                HasSubstr(R"({"path":"covered","class":"Box","frame":1,"label":"",)"
                                                          R"("box":[100,0,50,50],"tappable":false})")));
}

TEST_F(DriverTest, WorkFinishesBeforeTheClockGoesOnAlsoWorkBegunMeanwhile) {
    LocalServer server;
    server.serve("/news", "hello");
    Request fetching;
    Request writing;
    const auto fetched = [&](Result<Bytes> body) {
        // The write begins only when the download has ended, and its callback notes the time since
        // the start. It must still read 300: the clock stands still until both are done.
        writing = platform->files.replaceAsync(storage("news"), *body, [&](const Status&) {
            journal.push_back(std::to_string(platform->clock.wallMs() - options.clock));
        });
    };
    root().scope().after(300ms, [&] { fetching = platform->web.get({server.address() + "/news", 99, fetched}); });
    wait(1000);
    EXPECT_THAT(journal, ElementsAre("300"));
    EXPECT_EQ(platform->clock.steadyMs(), 1000);
}

TEST_F(DriverTest, WhileAwayTimersRunAndFramesDoNot) {
    int ticks = 0;
    root().scope().onTick([&] { ++ticks; });
    root().scope().after(500ms, [&] { journal.emplace_back("timer"); });
    play("away\n wait 1000\n return\n wait 1000");
    EXPECT_THAT(journal, ElementsAre("deactivate", "timer", "activate"));
    // Only the second after the return has frames, 24 of them. The timer fell due in the second
    // before and ran all the same.
    EXPECT_EQ(ticks, 24);
}

TEST_F(DriverTest, AnErrorInTheGameFailsOnlyItsCommandAndAnEndedAppAnswersOnlyState) {
    EXPECT_EQ(answer("key back"), R"({"ok":false,"error":"the back key is broken"})");
    root().scope().after(100ms, [&] {
        platform->links.open("https://a.example/");
        platform->links.open("file:///etc/passwd");
        platform->app.quit();
    });
    root().scope().after(200ms, [&] { journal.emplace_back("too late"); });
    // The app quits 100 ms into this wait. The command still succeeds, but the timer at 200 ms no
    // longer fires.
    EXPECT_EQ(answer("wait 1000"), R"({"ok":true})");
    EXPECT_THAT(journal, testing::IsEmpty());
    EXPECT_THAT(answer("wait 1"), HasSubstr("has ended"));
    // The file address is not among the links.
    EXPECT_THAT(answer("state"), HasSubstr(R"("ended":true,"coins":5,"gems":0,"links":["https://a.example/"])"));
    // Reading the state empties the list, so the same link is not reported twice.
    EXPECT_THAT(answer("state"), HasSubstr(R"("links":[])"));
}

TEST_F(DriverTest, AScriptStopsAtTheFirstExpectationThatFailsAndSaysWhere) {
    writeSave({{"completed", Record{{"Game1", true}}}});
    Clip& door = add(root(), "door", {0, 0, 50, 50});
    root().scope().after(5s, [&] { door.hide(); });
    // The opening remark counts as a line, which makes the failing expectation the sixth.
    home.write("inner.drive", "# A comment.\n"
                              "expect screen game page\n"
                              "expect saved completed.Game1 true\n"
                              "expect tappable door\n"
                              "until not visible door\n"
                              "expect coins 6\n"
                              "away\n");
    EXPECT_EQ(answer("include inner.drive"), R"({"ok":false,"error":"inner.drive:6: expect coins 6: it is 5"})");
    // The clock stops at the moment the door hides: until waits no longer than it has to, and the
    // failure adds no time.
    EXPECT_EQ(platform->clock.steadyMs(), 5000);
}

TEST_F(DriverTest, SharingCopiesTheTextAndSaysSoForAMoment) {
    // The call is dispatched through the stage, as it comes from the test and not from a clip's
    // own handler.
    driver().stage().dispatch([&] { platform->share.share("Share", "https://a.example/"); });
    EXPECT_THAT(shared(), ElementsAre("https://a.example/"));
    play("expect reads copied to the clipboard\n expect fits\n wait 4000\n expect not visible shareNotice");
}

} // namespace
} // namespace qm::test
