#pragma once

#include "rewards/outreach/PromotionCache.h"
#include "runtime/Clip.h"
#include "shell/save/Saved.h"

namespace qm {

class LinkConfirm;
class Random;
class ShellTimeline;
struct Settings;
struct XmlElement;

/// The new-release area of the start-up frames, which advertises the game in one of four slots. Whatever fails on the
/// way from the promotion server leaves the placeholder in the frame and the fallback link on the button.
class Promotion {
public:
    Promotion(ShellTimeline& shell, MainSave& save, LinkConfirm& confirm, const Settings& settings, Random& random,
              Web& web, Files& files);

private:
    /// Draws this run's slot, which is never that of the run before.
    void CheckPromoNum();
    void PromoteGame();
    void PromoteXML_Complete(const XmlElement& descriptor);
    /// Takes the slot's link from the descriptor. False when the slot promotes this very game.
    bool Assignments(const XmlElement& descriptor);
    void renewCache();
    void load_Promotion();
    Status Promo_READ_Complete(std::shared_ptr<const Bundle> bundle);

    void showArea();
    ClipPtr makePicture(std::shared_ptr<const Bundle> bundle);
    void navToPromotion();
    void ReleasedGame();
    bool isXmlComplete() const { return content_ != nullptr; }

    ShellTimeline& shell_;
    LinkConfirm& confirm_;
    MainSave& save_;
    Random& random_;
    Web& web_;
    std::string folder_;  ///< On the promotion server.
    std::string DummyUrl; ///< What the button offers while no promotion is loaded.
    PromotionCache cache_;

    int PromNum = 0;              ///< This run's slot.
    Saved<double> LastClickProm;  ///< The slot of the run before, until this run's is drawn.
    Saved<std::string> CurChange; ///< The change number of the cached content.
    std::string ChangeID;         ///< The change number that the server announces.
    std::string PromoURL;
    std::shared_ptr<const Bundle> content_;
    ClipRef picture_;
    Request request_;
    Scope scope_;
};

} // namespace qm
