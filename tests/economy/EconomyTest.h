#pragma once

#include "support/SampleLevelTest.h"

namespace qm::test {

class EconomyTest : public SampleLevelTest {
protected:
    /// Starts a player whose save holds `fields`, and opens the level.
    void enterLevel(int number, const Record& fields = {}) {
        seedPlayer(number > 1 ? std::vector{number - 1} : std::vector<int>{}, fields);
        bootToTitle();
        openLevel(number);
    }

    void openEarnPanel(const Record& fields = {}) {
        seedPlayer({}, fields);
        bootToTitle();
        tap("earnbtn");
    }

    void watchVideo() { play("tap mcWatchVideo1\nuntil visible advert.earned\ntap advert.close"); }
};

} // namespace qm::test
