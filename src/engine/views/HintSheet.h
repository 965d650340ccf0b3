#pragma once

#include "engine/LevelContext.h"

namespace qm {

/// The parchment on which a hint's picture is shown, until a press puts it away.
class HintSheet {
public:
    explicit HintSheet(const LevelContext& context);

    /// The number of a hint button called "mcHint_07"; nothing for any other name.
    static std::optional<int> numberOf(std::string_view buttonName);
    /// Whether a scene has a hint button, shown or not.
    static bool offeredIn(const Clip& scene);

    /// Gives the level's `HintPages`, standing on that hint.
    Clip& showHint(int number);

private:
    /// Lays the parchment under the pages.
    void mcHintAdd(const LevelContext& context);
    void hideHint() { mcHintContainer_.hide(); }

    Clip& mcHintContainer_;
    Clip& pages_;
};

} // namespace qm
