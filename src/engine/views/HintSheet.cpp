#include "engine/views/HintSheet.h"

#include "runtime/amf/Value.h"

namespace qm {

HintSheet::HintSheet(const LevelContext& context)
    : mcHintContainer_(context.gameMc["mcHintContainer"]), pages_(context.add("HintPages", mcHintContainer_)) {
    mcHintAdd(context);
    // The whole sheet, its drawn close button and all, is what puts it away, so it shows the hand everywhere.
    mcHintContainer_.setChildrenInput(false);
    mcHintContainer_.setHandCursor(true);
    mcHintContainer_.onPress([this] { hideHint(); });
}

void HintSheet::mcHintAdd(const LevelContext& context) {
    context.add("Hintpanel", mcHintContainer_["mcHint"], "hintpanel");
}

std::optional<int> HintSheet::numberOf(std::string_view buttonName) {
    constexpr std::string_view kStem = "mcHint_";
    return buttonName.starts_with(kStem) ? Value(buttonName.substr(kStem.size())).asInt() : std::nullopt;
}

bool HintSheet::offeredIn(const Clip& scene) {
    return std::ranges::any_of(scene.children(),
                               [](const ClipPtr& child) { return numberOf(child->name()) || offeredIn(*child); });
}

Clip& HintSheet::showHint(int number) {
    // The container's own frame tells the hint too.
    mcHintContainer_.gotoAndStop(number);
    pages_.gotoAndStop(number);
    mcHintContainer_.show();
    return pages_;
}

} // namespace qm
