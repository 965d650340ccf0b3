/*
 * Looks class names up in a library's bundles, then in its fallback's, and makes clips from what
 * it finds. The lookup data sits in a shared ClassSpace, which is handed to each clip made from
 * it. A clip asked for by name is built, named, set up and started, in that order.
 */
#include "runtime/Library.h"

#include "runtime/Stage.h"
#include "runtime/bundle/Bundle.h"

namespace qm {

ClipPtr ClassSpace::instantiate(Stage& stage, std::string_view className) const {
    for (const auto& bundle : bundles) {
        if (const Timeline* timeline = bundle->findClass(className)) {
            return Clip::instantiate(stage, shared_from_this(), bundle, *timeline);
        }
    }
    // The fallback passes its own space to the clip, not the one that was asked first.
    return fallback ? fallback->instantiate(stage, className) : nullptr;
}

ClipPtr ClassSpace::create(Stage& stage, std::string_view className, std::string name) const {
    ClipPtr clip = instantiate(stage, className);
    if (!clip) {
        throw ScriptError("no class is called \"" + std::string(className) + '"');
    }
    // Named before set-up and first frame, so that their code can read the name.
    clip->setName(name.empty() ? std::string(className) : std::move(name));
    stage.uninterrupted([&] {
        clip->setUp();
        clip->start();
    });
    return clip;
}

// Looks in this space alone; the fallback's behaviour is not consulted.
const ClassSetUp* ClassSpace::setUpOf(std::string_view className) const {
    const auto found = setUps.find(className);
    return found == setUps.end() ? nullptr : &found->second;
}

Library::Library(Stage& stage, const Library* fallback) : stage_(stage), space_(std::make_shared<ClassSpace>()) {
    if (fallback) {
        space_->fallback = fallback->space_;
    }
}

Library::~Library() {
    // Clips may keep the space alive beyond the library, so the behaviour is cleared here and does
    // not wait for the space to go.
    space_->setUps.clear();
}

void Library::add(std::shared_ptr<const Bundle> bundle) {
    space_->bundles.push_back(std::move(bundle));
}

void Library::define(std::string className, ClassSetUp setUp) {
    space_->setUps[std::move(className)] = std::move(setUp);
}

bool Library::has(std::string_view className) const {
    for (const ClassSpace* space = space_.get(); space; space = space->fallback.get()) {
        if (std::ranges::any_of(space->bundles, [&](const auto& bundle) { return bundle->findClass(className); })) {
            return true;
        }
    }
    return false;
}

ClipPtr Library::getClass(std::string_view className, std::string name) const {
    return space_->create(stage_, className, std::move(name));
}

std::optional<SoundData> Library::sound(std::string_view className) const {
    for (const ClassSpace* space = space_.get(); space; space = space->fallback.get()) {
        for (const auto& bundle : space->bundles) {
            if (const auto bytes = bundle->sound(className)) {
                return SoundData{bundle, *bytes};
            }
        }
    }
    return std::nullopt;
}

} // namespace qm
