#pragma once

#include "screens/map/Chapters.h"
#include "support/GameTest.h"

namespace qm::test {

/// Plays Quillmark with the sample level (tests/sample) standing in for all 101: packaged as the first three, and
/// signed on a local server as any other that is opened or published. The test program needs `bundle_SampleLevel`.
class SampleLevelTest : public GameTest {
protected:
    SampleLevelTest() {
        for (int number = 1; number <= 3; ++number) {
            packaged.write(bundleName(number) + ".qmb", sample());
        }
        options.settings.packagedLevels = packaged.path();
        connectTo(server, publisher);
    }

    static std::string sample() { return contentOf(QUILLMARK_BUILD_DIR "/tests/sample/SampleLevel.qmb"); }
    static std::string bundleName(int number) { return numberedKey("Kestrel_", number); }
    static std::string serverPath(int number) { return "/quillmark_assets/assets/" + bundleName(number) + ".qmb"; }
    std::string signedSample(int number) const { return publisher.sign(bundleName(number), sample()); }
    void publish(int number) { server.serve(serverPath(number), signedSample(number)); }

    /// Writes the save of a player past comic and tutorial, who is not asked for a rating, with `finished` levels done
    /// and the levels after them open.
    void seedPlayer(const std::vector<int>& finished = {}, const Record& fields = {}) const {
        Record completed;
        List open;
        for (const int number : finished) {
            completed.set(numberedKey("Game", number), true);
            open.emplace_back(number + 1);
        }
        Record save{{"TutorialVar", true},      {"TutorialVar4", true},
                    {"NotRated", true},         {"completed", completed},
                    {"arrWaitingRemove", open}, {"G_count", static_cast<int>(finished.size())}};
        for (const auto& [key, value] : fields) {
            save.set(key, value);
        }
        seedSave(save);
    }

    /// From the title, or from any view of the map: finds the level's button and taps it.
    void chooseLevel(int number) {
        while (screen() != "title1") {
            tap("Homebtn");
        }
        tap("start_mc");
        wait(500);
        if (const Chapter* const chapter = chapterOf(number)) {
            tap("cntrlRoom");
            tap("map1");
            tap(numberedKey("s", chapter->number));
        }
        const std::string button = numberedKey("a", number);
        for (int pull = 0; pull < 40 && !tappable(button); ++pull) {
            play("press 600 460\nmove 300 460\nwait 100\nmove 300 460\nwait 100\nmove 300 460\nrelease 300 460");
        }
        tap(button);
    }

    /// The same, and waits until the level runs.
    void openLevel(int number) {
        publish(number);
        chooseLevel(number);
        until("level.scene main1");
    }

    /// Puts away the notices and awards that lie over the end screen.
    void dismissNotices() {
        wait(500);
        if (visible("MissionGet")) {
            tap("MissionGet.ok_btn");
        }
        if (visible("TreGet")) {
            tap("TreGet.close_btn");
        }
    }

    /// From the end screen into the next level.
    void nextLevel() {
        publish(level().number + 1);
        dismissNotices();
        tap("next_btn");
        until("level.scene main1");
    }

    TempFolder packaged;
    LocalServer server;
    Publisher publisher;
};

} // namespace qm::test
