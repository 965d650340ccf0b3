/*
 * Runs a game inside a test by owning at most one driver, which is built from the options the
 * first time a step asks for it. Steps go through driver(), so they start the app if it is not
 * running. Killing it keeps its clock in the options, and the next start carries on from there.
 */
#include "support/DrivenTest.h"

#include "drive/Finger.h"
#include "drive/Interpreter.h"
#include "runtime/amf/Amf3.h"

namespace qm::test {

DrivenTest::DrivenTest(GameFactory makeGame) : makeGame_(std::move(makeGame)) {}

Driver& DrivenTest::driver() {
    if (!driver_) {
        driver_.emplace(options, makeGame_).check();
    }
    return *driver_;
}

void DrivenTest::kill() {
    if (driver_) {
        options.clock = driver_->wallMs();
        driver_.reset();
    }
}

void DrivenTest::restart() {
    kill();
    driver();
}

void DrivenTest::play(std::string_view script) {
    Interpreter(driver(), QUILLMARK_SOURCE_DIR "/tests/scripts").play(script);
}

void DrivenTest::tap(std::string_view clip) {
    driver().tap(driver().pointOf(clip));
}

void DrivenTest::drag(std::string_view clip, Point by) {
    constexpr int kSteps = 10;
    // Looked up once, before the press, because the clip may move along with the finger.
    const Point from = driver().pointOf(clip);
    driver().press(from);
    for (int step = 1; step <= kSteps; ++step) {
        wait(25);
        driver().move({from.x + by.x * step / kSteps, from.y + by.y * step / kSteps});
    }
    driver().release({from.x + by.x, from.y + by.y});
}

bool DrivenTest::visible(std::string_view clip) {
    return !clipsAt(driver().stage(), clip).empty();
}

std::string DrivenTest::text(std::string_view path) {
    return textIn(clip(path));
}

void DrivenTest::writeSave(const Record& record, const std::filesystem::path& file) const {
    // An absolute path replaces the storage folder when the two are joined, so a whole path works
    // here as well as a plain name.
    writeContent(storage(file.string()), amf3::encode(record));
}

Record DrivenTest::readSave(const std::filesystem::path& file) const {
    std::optional<Record> record = amf3::decode(contentOf(storage(file.string())));
    if (!record) {
        throw std::runtime_error(file.string() + " holds no record");
    }
    return std::move(*record);
}

void DrivenTest::connectTo(const LocalServer& server, const Publisher& publisher) {
    // Only the options change, so call this before the app starts or kill the app afterwards. An
    // HTTP server has no certificate and leaves the CA file empty.
    options.settings.assetServer = server.address();
    options.settings.promotionServer = server.address();
    options.settings.caFile = server.certificate();
    options.settings.publisherKey = publisher.key();
}

} // namespace qm::test
