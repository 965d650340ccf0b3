#pragma once

#include "app/MakeGame.h"
#include "support/DrivenTest.h"

namespace qm::test {

/// A test that plays Quillmark itself. Link `app` and `test_driver`.
class GameTest : public DrivenTest {
protected:
    GameTest() : DrivenTest(makeGame) {}

    /// Writes the main save of a player who has chosen a language and has no coins, changed by `fields`.
    void seedSave(const Record& fields = {}) const {
        Record save{{"tcoin", 0}, {"LangPanelSaw", true}};
        for (const auto& [key, value] : fields) {
            save.set(key, value);
        }
        writeSave(save);
    }

    /// From a launch to the title. Without a main save it seeds one, which skips the first run's language panel.
    void bootToTitle() {
        if (!exists(storage()) && !exists(backup())) {
            seedSave();
        }
        play("include steps/launch.drive\n"
             "expect screen title1");
    }
};

} // namespace qm::test
