#pragma once

#include <optional>

#include "contract/RunningLevel.h"
#include "engine/Satchel.h"
#include "engine/views/HintSheet.h"
#include "engine/views/LevelDisplay.h"
#include "engine/views/LevelSettings.h"

namespace qm {

/// One game, played on the engine's frame "game": it shows the scenes, routes the taps and runs the clock.
class PlayScreen final : public Play {
public:
    /// `scope` must end when the engine leaves the frame, which `endLevel` makes it do.
    PlayScreen(const LevelContext& context, const LevelTable& table, const Bundle& bundle, LevelData& data,
               Scope& scope, Action endLevel);

    /// Starts clock and music and enters the scene to continue in, which may end the level there and then.
    void startgame();

    // As `RunningLevel`.
    void removel();
    void resume();
    bool settingsOpen() const { return settings_.isOpen(); }
    void updatecoins() const { display_.updatecoins(); }
    LevelStatus status() const;

    Clip& scene() const override { return *scene_; }
    const std::string& currentLabel() const override { return entry_->label; }
    void goTo(std::string_view label) override;
    Scope& scope() override { return scope_; }
    bool holds(const When& condition) const override { return data_.holds(condition); }
    void set(const Flag& flag) override;
    bool carries(Item item) const override { return std::ranges::count(data_.inventory().items(), item) > 0; }
    Item selected() const override { return satchel_.selected(); }
    void HitFun() override { satchel_.useSelected(); }
    void deselect() override { satchel_.select(kNoItem); }
    void visiblefalse(Item item) override { satchel_.remove(item); }
    void clickFunction(Item item, const Flag& taken) override;
    void enablefalse() override { holdInput(true); }
    void enabletrue() override { holdInput(false); }
    void playsound(std::string_view name) override { context_.playsound(name); }
    void offerHelp(const SkippablePuzzle& puzzle) override;
    void solve(const SkippablePuzzle& puzzle, Millis delay) override;

private:
    bool over() const { return sceneHolder_.removed(); }
    void enter(const SceneEntry& entry);
    void run(const std::vector<Effect>& effects);
    void zoomFun(const std::string& tapped);
    void downFun(Item item, bool endedDrag);
    void checkToShowHint(const std::string& pressed);
    /// A picked-up item has come to rest.
    void OncompleteFunction1();
    /// Leaves an inner view whose item has just gone from the inventory.
    void closeEmptiedView();
    void closeView();
    /// The shell has answered a request to skip the level.
    void level_skipfun(bool granted);
    void timerfun();
    void holdInput(bool held);
    /// Shows each item in its slot as the flags now say.
    void showLooks();

    LevelContext context_;
    const LevelTable& table_;
    LevelData& data_;
    Scope& scope_;
    Action endLevel_;

    Clip& sceneHolder_;
    Clip& dialogs_;
    LevelDisplay display_;
    Satchel satchel_;
    HintSheet hints_;
    LevelSettings settings_;

    const SceneEntry* entry_;
    ClipRef scene_;
    std::string lastFrame_; ///< The scene from which the inner view was opened.
    bool animating_ = false;
    Task finishedInView_;
    /// While it is set, the flags by which the items look in their slots: those from before a change that an
    /// animation shows, until that animation comes to rest.
    std::optional<Flags> lookFlags_;
    std::optional<Flags> lookedBefore_; ///< Those from before the latest change, until the event that made it ends.
    Task clock_;
    Task router_;
};

} // namespace qm
