#pragma once

#include "drive/Driver.h"
#include "runtime/amf/Record.h"
#include "support/LocalServer.h"
#include "support/Publisher.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace qm::test {

/// A test that plays some `Game` through the driver, in a home of its own. The app starts when it is first needed, so
/// `options` and save files can be prepared before that. A step that cannot be done throws, which ends the test.
/// A clip is named by its path or any tail of it.
class DrivenTest : public testing::Test {
protected:
    static constexpr std::string_view kMainSave = "QuillmarkHD.conf";

    explicit DrivenTest(GameFactory makeGame);

    Driver& driver();
    /// Ends the app without a word. The next step starts it again, with `options` as they are then, at the time it
    /// was killed: add to `options.clock` to let time pass.
    void kill();
    void restart();

    /// Lines of the driver's language; `include` looks in tests/scripts.
    void play(std::string_view script);
    void tap(std::string_view clip);
    void wait(std::int64_t milliseconds) { driver().wait(Millis{milliseconds}); }
    /// Waits for a condition of the driver's language: `until("screen title1")`.
    void until(std::string_view condition) { play("until " + std::string(condition)); }
    /// Presses on a clip and releases `by` further on, in small steps over a quarter of a second.
    void drag(std::string_view clip, Point by);
    void back() { driver().backKey(); }
    void shot(const std::filesystem::path& file) { driver().shot(file); }

    Clip& clip(std::string_view path) { return driver().clip(path); }
    bool visible(std::string_view clip);
    bool tappable(std::string_view clip) { return driver().reach(clip).has_value(); }
    int frame(std::string_view path) { return clip(path).currentFrame(); }
    /// What a text says, or all the showing texts inside a clip, a line each.
    std::string text(std::string_view clip);
    GameReport state() { return driver().report(); }
    std::string screen() { return state().screen; }
    /// Throws without a level.
    LevelReport level() { return state().level.value(); }

    /// Each of these gives what has left the game since it was last asked.
    std::vector<std::string> links() { return std::exchange(driver().outbox().links, {}); }
    std::vector<std::string> shared() { return std::exchange(driver().outbox().shared, {}); }
    std::vector<std::string> sounds() { return std::exchange(driver().outbox().sounds, {}); }

    std::filesystem::path storage(std::string_view file = kMainSave) const { return home / "storage" / file; }
    std::filesystem::path backup() const { return home / "shared" / kMainSave; }
    /// `file` is a name in the storage, or a whole path. Reading throws unless it holds a record.
    void writeSave(const Record& record, const std::filesystem::path& file = kMainSave) const;
    Record readSave(const std::filesystem::path& file = kMainSave) const;

    /// Makes `server` the asset and promotion server, and trusts its certificate and the publisher's key.
    void connectTo(const LocalServer& server, const Publisher& publisher = {});

    TempFolder home;
    DriverOptions options{.home = home.path()};

private:
    GameFactory makeGame_;
    std::optional<Driver> driver_;
};

} // namespace qm::test
