/*
 * Fills the band along the top of a level and passes its button presses to the common code. Coins,
 * gems and language are read from that shared state at each call, so a change in them shows only
 * after the matching method is called again.
 */
#include "engine/views/LevelDisplay.h"

#include "runtime/amf/Record.h"
#include "runtime/bundle/Bundle.h"

namespace qm {
namespace {

// Text that is no number counts as 0 and, like a number beyond the last language, gives English.
Language languageOfNumber(const std::string& Langstr) {
    const int number = Value(Langstr).asInt().value_or(0);
    return number >= 1 && number <= static_cast<int>(kLanguages.size()) ? static_cast<Language>(number)
                                                                        : Language::English;
}

} // namespace

LevelDisplay::LevelDisplay(const LevelContext& context, const Bundle& itemNames)
    : common_(context.objCommon), strInventoryObject_(itemNames),
      clip_(context.add("fGamePlayUI", "mcGamePlayUiContainer", "mcGamePlayUI")) {
    // These handlers capture the common code and not this object, so they do not depend on where
    // the display lives.
    clip_["coinT.earn_btn"].onPress([&common = common_] { common.earnvisible(); });
    clip_["gemT.earn_btn"].onPress([&common = common_] { common.earnvisible1(); });
    clip_["walkthroughmc"].onPress([&common = common_] { common.funWalkThrough(); });
    updatecoins();
    showItemName(0);
}

void LevelDisplay::updatecoins() const {
    clip_["coinT.txtCoins"].setText(std::to_string(common_.coins));
    clip_["gemT.txtGems"].setText(std::to_string(common_.gems));
}

void LevelDisplay::showClock(std::string text) const {
    clip_["timeText"].setText(std::move(text));
}

void LevelDisplay::showItemName(int item) const {
    const Language language = languageOfNumber(common_.Langstr);
    const std::string name = strInventoryObject_.text(numberedKey("item.", item), language);
    // Arabic names have a text field of their own. Both fields are written every time, so that a
    // change of language leaves no old name in the other one.
    const bool arabic = language == Language::Arabic;
    clip_["txtObject"].setText(arabic ? "" : name);
    clip_["txtObject1"].setText(arabic ? name : "");
    clip_["namePlate"].setVisible(!name.empty());
}

} // namespace qm
