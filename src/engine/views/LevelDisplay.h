#pragma once

#include "engine/LevelContext.h"

namespace qm {

/// The band along the top of a level: settings button, coins, gems, the item's name, walkthrough button and clock.
class LevelDisplay {
public:
    LevelDisplay(const LevelContext& context, const Bundle& itemNames);

    Clip& settingsButton() const { return clip_["settings_btn"]; }
    void updatecoins() const;
    void showClock(std::string text) const;
    /// An item without a name clears it.
    void showItemName(int item) const;

private:
    CommonCode& common_;
    const Bundle& strInventoryObject_; ///< Holds the items' names in every language.
    Clip& clip_;
};

} // namespace qm
