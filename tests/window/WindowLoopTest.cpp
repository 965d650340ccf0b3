/*
 * Runs the window loop in the test's own process while a second thread plays the user with real
 * input on a virtual screen. The Probe writes what reaches it into the Journal, and the user
 * thread waits there for one entry before it sends the next input. A SIGTERM ends the loop, after
 * which the whole journal is compared in order.
 */
#include "window/WindowLoop.h"
#include "platform/Platform.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/bundle/Bundle.h"
#include "support/VirtualScreen.h"

#include <gmock/gmock.h>

#include <csignal>
#include <mutex>
#include <thread>

namespace qm::test {
namespace {

/// What the game has heard, for the thread that plays the user to wait on.
class Journal {
public:
    void note(std::string entry) {
        const std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
    }

    // Hands out a copy, so the caller reads it without the lock while the loop goes on adding.
    std::vector<std::string> entries() const {
        const std::lock_guard lock(mutex_);
        return entries_;
    }

    // Looks only at the newest entry, so wait for the last one that an input causes: "back" for
    // Escape, not the texts that pass before it.
    void await(const std::string& entry) const {
        EXPECT_TRUE(eventually([&] { return !entries().empty() && entries().back() == entry; })) << entry;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

/// One editable field in the stage's top left corner, and nothing that would wake the loop by itself.
class Probe final : public Game {
public:
    Probe(Platform& platform, Stage& stage, Journal& journal) : journal_(journal), library_(stage) {
        // The click at 100, 20 falls inside this box and the letters typed next go into the field;
        // the later one at 601, 240 misses it.
        const TextArt art{.box = {0, 0, 200, 50}, .inputLength = 9};
        const Timeline form{.className = "Form", .placements = {{.content = art, .name = "name", .spans = {{1, 1}}}}};
        library_.add(std::make_shared<const Bundle>(BundleContents{.timelines = {form}}));
        Clip& field = stage.root().addChild(library_.getClass("Form"))["name"];
        field.on(Input::TextChanged, [&](const InputEvent&) { journal.note("text " + field.text()); });
        stage.root().on(Input::Click, [this, &platform, &stage](const InputEvent&) {
            const Point at = stage.pointer().position();
            const std::string entry = "click " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y));
            // By way of a worker, whose answer has to wake the loop.
            asking_ = platform.files.askPermission([this, entry](bool) { journal_.note(entry); });
        });
    }

    void activate() override { journal_.note("activate"); }
    void deactivate() override { journal_.note("deactivate"); }
    void backKey() override { journal_.note("back"); }
    GameReport report() const override { return {}; }

private:
    Journal& journal_;
    Library library_;
    // Keeps the latest request; the next click replaces it.
    Request asking_;
};

void actAsTheUser(const VirtualScreen& screen, const Journal& journal) {
    const auto toTheWindow = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {"search", "--name", "^Quillmark$"});
        screen.input(words);
    };
    toTheWindow({"windowfocus", "--sync"});
    screen.click(100, 20);
    journal.await("click 100 20");
    screen.input({"key", "a", "b", "BackSpace", "Escape"});
    journal.await("back");

    // Depth 0 keeps the search to the root window, so the focus leaves the game's window.
    screen.input({"search", "--maxdepth", "0", "--name", "", "windowfocus"});
    journal.await("deactivate");
    toTheWindow({"windowfocus"});
    journal.await("activate");

    // Here %1 is the window the search found. Three quarters across and halfway down its new size
    // is 300, 480 in the window, which the stage reports as 601, 240.
    toTheWindow(
        {"windowsize", "--sync", "%1", "400", "960", "mousemove", "--window", "%1", "300", "480", "click", "1"});
    journal.await("click 601 240");
    // Long after the window's last news, with nothing due: only the signal can wake the loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(getpid(), SIGTERM);
}

TEST(WindowLoop, RealInputReachesTheGameAndATerminatedGameIsDeactivated) {
    const VirtualScreen screen;
    const TempFolder home;
    // Set before playInWindow, since the loop runs in this process and reads its environment.
    for (const std::string& variable : screen.environment(home.path())) {
        const std::size_t equals = variable.find('=');
        setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
    Journal journal;
    // Declared after the screen and the journal, so it is joined before either is destroyed.
    std::jthread user;
    playInWindow({}, [&](Platform& platform, Stage& stage) {
        user = std::jthread([&] { actAsTheUser(screen, journal); });
        return std::make_unique<Probe>(platform, stage, journal);
    });
    // The second "text a" comes from BackSpace, the last "deactivate" from the signal.
    EXPECT_THAT(journal.entries(), testing::ElementsAre("click 100 20", "text a", "text ab", "text a", "back",
                                                        "deactivate", "activate", "click 601 240", "deactivate"));
}

} // namespace
} // namespace qm::test
