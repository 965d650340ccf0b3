#include "engine/LevelContext.h"

namespace qm {

Clip& LevelContext::add(std::string_view className, Clip& holder, std::string name) const {
    Clip& clip = holder.addChild(library.getClass(className));
    clip.setName(std::move(name));
    return clip;
}

void LevelContext::playsound(std::string_view name) const {
    if (objCommon.effctsound) {
        parentContainer.playEffect(std::string(name) + "_2");
    }
}

void LevelContext::gamesound() const {
    if (objCommon.bgsoundon) {
        parentContainer.playMusic("soundBg_2");
    } else {
        soundoff();
    }
}

} // namespace qm
