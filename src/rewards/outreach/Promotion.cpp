/*
 * Fills the new-release area with a picture and a link for one of four promotion slots. Entering
 * the declaration frame draws a slot and fetches the descriptor, which gives the link and a change
 * number; the cache is renewed if that number has grown, and then loaded. Only a bundle that
 * passes a trial picture becomes `content_`, and until then the button offers the fallback link.
 * `showArea` runs on each frame entry and again when the content arrives, so the two may come in
 * either order.
 */
#include "rewards/outreach/Promotion.h"

#include "economy/LinkConfirm.h"
#include "platform/App.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "shell/Descriptor.h"
#include "shell/ShellTimeline.h"

namespace qm {
namespace {

constexpr int kSlotCount = 4;

// Gives a different slot that is still in range: 1 becomes 2, and 4 becomes 3.
int neighbourOf(int slot) {
    return slot == 1 ? 2 : slot - 1;
}

} // namespace

// `cache_` is built from `folder_`, so `folder_` must stay declared before it in the class.
Promotion::Promotion(ShellTimeline& shell, MainSave& save, LinkConfirm& confirm, const Settings& settings,
                     Random& random, Web& web, Files& files)
    : shell_(shell), confirm_(confirm), save_(save), random_(random), web_(web),
      folder_(settings.promotionServer + "/promotion_assets/assets/"), DummyUrl(settings.fallbackPromotion),
      cache_(shell.stage(), files, web, folder_, settings.publisherKey),
      LastClickProm{save, "LastClickProm", 0}, CurChange{save, "CurChange", "1"}, scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Declaration, scope_, [this] {
        // The slot has to be drawn before the descriptor arrives, because `Assignments` looks up
        // its entries by `PromNum`.
        CheckPromoNum();
        PromoteGame();
    });
    shell_.entered.connect(scope_, [this](ShellFrame) { showArea(); });
}

void Promotion::CheckPromoNum() {
    PromNum = random_.between(1, kSlotCount);
    // A repeat gets one more draw, and a second repeat moves to the neighbour. If the last slot
    // was 3, drawing 3 and 3 ends at 2. The initial 0 matches no slot.
    if (PromNum == *LastClickProm) {
        PromNum = random_.between(1, kSlotCount);
    }
    if (PromNum == *LastClickProm) {
        PromNum = neighbourOf(PromNum);
    }
    LastClickProm.store(PromNum);
}

void Promotion::PromoteGame() {
    request_ = fetchDescriptor(web_, uncached(folder_ + "NewReleaseAlert.xml", shell_.stage()),
                               [this](const XmlElement& descriptor) { PromoteXML_Complete(descriptor); });
}

void Promotion::PromoteXML_Complete(const XmlElement& descriptor) {
    // A slot that promotes this very app is swapped for its neighbour. If that is refused too,
    // nothing is loaded and the placeholder stays.
    if (!Assignments(descriptor)) {
        PromNum = neighbourOf(PromNum);
        LastClickProm.store(PromNum);
        if (!Assignments(descriptor)) {
            return;
        }
    }
    ChangeID = descriptor.child("Changed").attribute("id");
    // Compared as numbers, since as text "10" would come before "9".
    if (isLessAsNumber(*CurChange, ChangeID)) {
        renewCache();
    } else {
        load_Promotion();
    }
}

bool Promotion::Assignments(const XmlElement& descriptor) {
    const std::string slot = "id" + std::to_string(PromNum);
    const std::string MyAirID = "air." + std::string(appDescriptor().id);
    // The link is set even when the result is false; the second try then overwrites it.
    PromoURL = webLinkOrNone(descriptor.child("NewLink").attribute(slot));
    return descriptor.child("PromoID").attribute(slot) != MyAirID;
}

void Promotion::renewCache() {
    // Earlier versions keep a promotion's state in these, and start it afresh with new content.
    save_.store("BlockPromotion", false);
    save_.store("PromoCount", 1);
    cache_.ChangePromo([this] { load_Promotion(); });
}

void Promotion::load_Promotion() {
    // After a renewal this runs only from the cache's callback, so the new number is not recorded
    // before the cache has reported back.
    CurChange.save(ChangeID);
    cache_.load([this](std::shared_ptr<const Bundle> bundle) { return Promo_READ_Complete(std::move(bundle)); });
}

Status Promotion::Promo_READ_Complete(std::shared_ptr<const Bundle> bundle) {
    try {
        // A trial, since the area may not be on the stage now.
        makePicture(bundle);
    } catch (const ScriptError& lack) {
        return Failure{lack.what()};
    }
    content_ = std::move(bundle);
    showArea();
    return {};
}

// The area is made afresh when the player comes back from the title, so every entry sees to all of it.
void Promotion::showArea() {
    // Without the area on the stage there is nothing to do; a later entry that finds it will use
    // `content_`.
    Clip* const OutMc = shell_.find("OutMc");
    if (!OutMc) {
        return;
    }
    for (const std::string_view name : {"OuterFrame", "NewDummy", "OutMc", "newReleaseButton"}) {
        shell_[name].setVisible(!shell_.on(ShellFrame::Declaration));
    }
    scope_.onClick(shell_["newReleaseButton"], [this] { ReleasedGame(); });
    if (isXmlComplete() && shell_.on(ShellFrame::Splash)) {
        shell_["NewDummy"].hide();
    }
    // The check of `picture_` keeps repeated entries from adding a second picture.
    if (isXmlComplete() && !picture_) {
        picture_ = OutMc->addChild(makePicture(content_));
    }
}

ClipPtr Promotion::makePicture(std::shared_ptr<const Bundle> bundle) {
    Library classes(shell_.stage());
    classes.add(std::move(bundle));
    ClipPtr picture = classes.getClass("Promotion");
    Clip& newRelease = picture->child("newRelease");
    // The slot picks the frame, so `PromNum` must be final before any picture is made.
    newRelease.gotoAndStop(PromNum);
    for (const std::string_view caption : {"txt2", "txt3"}) {
        newRelease[caption].gotoAndStop(infoOf(shell_.stage().language()).word);
    }
    scope_.onClick(newRelease, [this] { navToPromotion(); });
    return picture;
}

void Promotion::navToPromotion() {
    confirm_.ConfirmFun(PromoURL);
}

void Promotion::ReleasedGame() {
    // The choice is made at the click, so content that arrives after the button was wired still
    // counts. `PromoURL` alone would not do, since it is set before the bundle is loaded.
    confirm_.ConfirmFun(isXmlComplete() ? PromoURL : DummyUrl);
}

} // namespace qm
