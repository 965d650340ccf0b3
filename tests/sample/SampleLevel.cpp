/*
 * Builds a small playable level from one clip and hands it to the host through the module entry.
 * The constructor only loads the bundle and puts the clip on the stage. getAccess has to run
 * before the clock, the buttons or the record are used, because it supplies the shell, the common
 * code and the saved record they work on. From then on a tick each second writes into the record,
 * and taps on named child clips call the shell or the common code. Finishing stops the clock,
 * empties the record and then reports stars and time to the shell.
 */
#include "contract/LevelRoot.h"
#include "runtime/Library.h"
#include "runtime/amf/Record.h"

namespace qm {
namespace {

/// The least that is a level: it speaks the contract directly, and has a button for each thing that a level may ask.
/// Its clock counts seconds into its record; it wins three stars within ten minutes, and one after that.
class SampleLevel final : public LevelRoot, public RunningLevel {
public:
    SampleLevel(const std::shared_ptr<const Bundle>& bundle, Clip& root) : library_(root.stage()) {
        library_.add(bundle);
        clip_ = root.addChild(library_.getClass("SampleLevel", "gameMc"));
    }

    void getAccess(LevelShell& shell, CommonCode& objCommon, int level) override {
        // The pointers and the record are stored first, since updatecoins() reads common_ and the
        // clock that resume() starts works on record_.
        shell_ = &shell;
        common_ = &objCommon;
        level_ = level;
        record_ = shell.savedGame(level);
        updatecoins();
        wire();
        resume();
    }

    RunningLevel& gameMc() override { return *this; }

    std::string currentLabel() const override { return clip_->currentLabel(); }
    // Only "cong" has an effect, the same as tapping "finish"; any other label is ignored.
    void goTo(std::string_view label) override {
        if (label == "cong") {
            finish();
        }
    }
    std::shared_ptr<Record> record() const override { return record_; }
    void clean() override {
        // A new object takes the old one's place, so a pointer that record() gave out earlier
        // still shows the old game.
        record_ = std::make_shared<Record>();
        shell_->storeData1(record_);
    }
    void removel() override { clock_.cancel(); }
    void resume() override {
        // A tick during a pause is dropped and not made up later. The count lives in the record,
        // so a level that is opened again goes on from there: with 3 stored, the next tick writes
        // 4.
        clock_ = clip_->scope().every(Millis{1000}, [this] {
            if (!common_->pausevar) {
                record_->set("timeCount", seconds() + 1);
            }
        });
    }
    bool settingsOpen() const override { return false; }
    void removegame() override {}
    void updatecoins() override {
        clip_->child("coins").setText(std::to_string(common_->coins));
        clip_->child("gems").setText(std::to_string(common_->gems));
    }
    Clip* mcGameCong() override { return clip_->find("mcGameCong"); }
    LevelStatus status() const override { return {}; }

private:
    // A record without the key, such as the one clean() makes, counts as zero seconds.
    int seconds() const { return record_->get("timeCount").asInt().value_or(0); }

    void wire() {
        // The loop below looks up each name as a child of the clip, so the artwork needs a button
        // for every entry. The handlers capture this and must not outlast the level, which is why
        // "ringLater" schedules its sound on the clip's scope.
        const std::pair<const char*, Action> buttons[] = {
            {"finish", [this] { finish(); }},
            {"toMap", [this] { common_->funHome(); }},
            {"toTitle", [this] { common_->funHome1(); }},
            {"mute", [this] { common_->effctsound = false; }},
            {"hint", [this] { shell_->reduceHint(); }},
            {"skipPuzzle", [this] { shell_->reduceSkip(); }},
            {"solution", [this] { shell_->reduceWalk(); }},
            {"solve", [this] { shell_->AchieveFun1(1); }},
            {"collect", [this] { shell_->AchieveFun17(1); }},
            {"walkthrough", [this] { common_->funWalkThrough(); }},
            {"video", [this] { common_->videoThisPuzzle(level_, 1); }},
            {"thirdVideo", [this] { common_->videoThisPuzzle(level_, 3); }},
            {"earnCoins", [this] { common_->earnvisible(); }},
            {"earnGems", [this] { common_->earnvisible1(); }},
            {"skipLevel", [this] { offerSkip(); }},
            {"ringLater", [this] { clip_->scope().after(Millis{5000}, [this] { shell_->playEffect("clap"); }); }},
            {"soundOn", [this] { common_->sound_ON(); }},
            {"finishBare", [this] { finish(EndScreen::WithoutMoreGames); }},
        };
        for (const auto& [name, action] : buttons) {
            clip_->child(name).onClick(action);
        }
    }

    void offerSkip() {
        // The answer may come later, so the callback is bound to the clip's scope. A refusal does
        // nothing.
        common_->skipThisLevel(clip_->scope().guard([this](bool granted) {
            if (granted) {
                common_->LevelSkip();
            }
        }));
    }

    /// A level may leave out the holder of the other games, and with it the opening of the next level.
    enum class EndScreen { Whole, WithoutMoreGames };

    void finish(EndScreen endScreen = EndScreen::Whole) {
        // The time is read before clean(), after which it would be 0. The clock stops first, so
        // that no tick writes into the new record. At 600 seconds the report below still gives
        // three stars, at 601 one.
        const int time = seconds();
        removel();
        clean();
        clip_->gotoAndStop("cong");
        if (endScreen == EndScreen::WithoutMoreGames) {
            clip_->child("mcGameCong.mccs").remove();
        }
        clip_->child("mcGameCong.next_btn").onClick([this] {
            shell_->MainMenu(LevelExit::Plain);
            shell_->startNextLevel();
        });
        shell_->shared_object(level_, time <= 600 ? 3 : 1, time);
    }

    Library library_;
    ClipRef clip_;
    // Both pointers borrow what getAccess() was given and are null before it.
    LevelShell* shell_ = nullptr;
    CommonCode* common_ = nullptr;
    int level_ = 0;
    std::shared_ptr<Record> record_;
    Task clock_;
};

} // namespace
} // namespace qm

QUILLMARK_MODULE_ENTRY(qm::LevelRoot*, const std::shared_ptr<const qm::Bundle>& bundle, qm::Clip& root) {
    return &root.attach<qm::SampleLevel>(bundle, root);
}
