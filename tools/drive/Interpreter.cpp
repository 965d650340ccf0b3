/*
 * Turns lines of text into calls on a `Driver`. `command` and `play` both hand each line to `run`;
 * the first turns an exception into a JSON answer, the second adds the place to it and stops.
 * `run` answers `state` and `clips` itself and leaves the other verbs to `act`, which gives no
 * result but throws when something fails. `include` plays a file in an inner interpreter on the
 * same driver, so the game simply goes on.
 */
#include "drive/Interpreter.h"

#include "drive/Conditions.h"
#include "platform/system/Disk.h"

#include <nlohmann/json.hpp>

namespace qm {
namespace {

using namespace std::chrono_literals;

constexpr Millis kUntilStep = 50ms;
constexpr Millis kUntilLimit = 60s;
constexpr std::chrono::years kLongestWait{100};
constexpr int kMaxIncludeDepth = 16;
constexpr std::size_t kMaxScriptBytes = 16 << 20;

// Fractions are rounded to whole milliseconds, halves to the even one: 2.5 gives 2 and 3.5 gives
// 4. The range is tested before that, while the number is still a double.
Millis millisOf(std::string_view word) {
    const std::chrono::duration<double, std::milli> time(Words::numberOf(word));
    if (time < 0ms || time > kLongestWait) {
        throw DriveError(std::string(word) + " is not a length of time");
    }
    return std::chrono::round<Millis>(time);
}

bool switchOf(std::string_view word) {
    if (word != "on" && word != "off") {
        throw DriveError(std::string(word) + " is neither on nor off");
    }
    return word == "on";
}

} // namespace

std::string Interpreter::command(std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        // The members of a report join `ok` in one object; a verb without a report leaves `ok`
        // alone.
        answer.update(run(line));
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return lineOf(answer);
}

void Interpreter::play(std::string_view script, const std::string& origin) {
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = script.substr(0, script.find('\n'));
        // The last line may lack its line break: for a remaining `wait 5` this asks for 7
        // characters and gets the 6 there are.
        script.remove_prefix(std::min(line.size() + 1, script.size()));
        try {
            run(line);
        } catch (const std::exception& error) {
            // An error from an included file passes through here once for each level, so the
            // message names the outermost script first.
            throw DriveError(origin + ":" + std::to_string(number) + ": " + std::string(line) + ": " + error.what());
        }
    }
}

Json Interpreter::run(std::string_view line) {
    // Drops the carriage return of files with Windows line ends. A line left without words then
    // counts as a comment.
    Words words(line.substr(0, line.find('\r')));
    const std::string_view verb = words.empty() ? "#" : words.next();
    if (verb == "state") {
        words.end();
        Json state = stateOf(driver_);
        // Only after the report, which reads the outbox.
        driver_.outbox() = {};
        return state;
    }
    if (verb == "clips") {
        words.end();
        // `state` also answers for an ended app; this throws, and throws an error still waiting as
        // well.
        driver_.check();
        return {{"clips", clipsOf(driver_.stage())}};
    }
    if (!verb.starts_with('#')) {
        act(verb, words);
    }
    return Json::object();
}

void Interpreter::act(std::string_view verb, Words words) {
    if (verb == "wait") {
        driver_.wait(millisOf(words.last()));
    } else if (verb == "tap") {
        driver_.tap(target(words));
    } else if (verb == "press") {
        driver_.press(target(words));
    } else if (verb == "move") {
        driver_.move(target(words));
    } else if (verb == "release") {
        driver_.release(target(words));
    } else if (verb == "key") {
        if (words.last() != "back") {
            throw DriveError("the only key is back");
        }
        driver_.backKey();
    } else if (verb == "type") {
        driver_.type(words.rest());
    } else if (verb == "away" || verb == "return") {
        words.end();
        verb == "away" ? driver_.away() : driver_.comeBack();
    } else if (verb == "network") {
        driver_.setNetwork(switchOf(words.last()));
    } else if (verb == "permission") {
        driver_.setPermission(switchOf(words.last()));
    } else if (verb == "shot") {
        driver_.shot(words.rest());
    } else if (verb == "restart") {
        driver_.restart(words.empty() ? 0ms : millisOf(words.last()));
    } else if (verb == "expect" || verb == "until") {
        // `expect` is an `until` without patience: it tests once and fails at once.
        await(words, verb == "until" ? kUntilLimit : 0ms);
    } else if (verb == "include") {
        include(words.rest());
    } else {
        throw DriveError("there is no command " + std::string(verb));
    }
}

Point Interpreter::target(Words words) const {
    // One word is the tail of a clip's path, as in `tap menu.play`; two are coordinates, as in
    // `tap 120 80`.
    const std::string_view first = words.next();
    return words.empty() ? driver_.pointOf(first) : Point{Words::numberOf(first), Words::numberOf(words.last())};
}

void Interpreter::await(Words condition, Millis limit) {
    // Tests before it waits, so a condition that already holds takes no time. The limit of 60 s
    // allows 1200 waits and a last test after them, whose finding is thrown.
    for (Millis waited = 0ms;; waited += kUntilStep) {
        const std::optional<std::string> found = unmet(driver_, condition);
        if (!found) {
            return;
        }
        if (waited >= limit) {
            throw DriveError(*found);
        }
        driver_.wait(kUntilStep);
    }
}

void Interpreter::include(const std::filesystem::path& name) {
    // Also stops a file that includes itself. The outermost script has depth 0, so sixteen nested
    // files can run and the seventeenth is refused.
    if (depth_ == kMaxIncludeDepth) {
        throw DriveError("includes are nested too deeply");
    }
    // An absolute name replaces the folder.
    const std::filesystem::path file = folder_ / name;
    const Result<Bytes> script = readFile(file, kMaxScriptBytes);
    if (!script) {
        throw DriveError(script.error());
    }
    Interpreter inner(driver_, file.parent_path());
    inner.depth_ = depth_ + 1;
    inner.play(textOf(*script), name);
}

} // namespace qm
