/*
 * Draws the treasury's boxes and turns taps into calls on it. Each entry to the Shelf frame places
 * a new clip, wires its buttons and draws balances and boxes, which are then redrawn on signals
 * during that visit. A tap opens a ready box, starts a timer or shows a notice. After an opening
 * the frame is entered again through ShelfBounce, and the boxes slide up by one place.
 */
#include "rewards/treasure/ShelfScreen.h"

#include "economy/Wallet.h"
#include "rewards/NoticePopup.h"
#include "rewards/treasure/TreasurePopup.h"
#include "rewards/treasure/Treasury.h"
#include "shell/Sound.h"

namespace qm {
namespace {

using Lock = Shelf::Lock;

// Used both for the tween and for the time that taps are refused, so the two end together.
constexpr Millis kSlide{500};

} // namespace

ShelfScreen::ShelfScreen(ShellTimeline& shell, Sound& sound, Wallet& wallet, Treasury& treasury, TreasurePopup& popup,
                         NoticePopup& notice)
    : shell_(shell), sound_(sound), wallet_(wallet), treasury_(treasury), popup_(popup), notice_(notice),
      scope_(shell.stage()) {
    // Leads straight back to Shelf, whose handler then builds the screen anew with the box gone.
    shell_.onEnter(ShellFrame::ShelfBounce, scope_, [this] { shell_.goTo(ShellFrame::Shelf); });
    shell_.onEnter(ShellFrame::Shelf, scope_, [this, &wallet] {
        enter();
        // Tied to the visit and not to scope_, because this handler runs at every entry and
        // lasting connections would pile up.
        wallet.updated.connect(shell_.visit(), [this] { showBalances(); });
        treasury_.timerChanged.connect(shell_.visit(), [this] { showBoxes(); });
    });
}

void ShelfScreen::markButton(Clip& Treasure_btn) const {
    Treasure_btn.gotoAndStop(treasury_.shelf().boxes.empty() ? 1 : 2);
}

void ShelfScreen::enter() {
    // A visit can end in mid-slide, and the call that would clear the flag belongs to that visit.
    sliding_ = false;
    Box = shell_.place("Treasure_mc", "Treasure", "Box");
    Box->child("close_btn").onPress([this] { shell_.goTo(ShellFrame::Title); });
    for (int place = 1; place <= Shelf::kPlaces; ++place) {
        part("b", place).onPress([this, place] { onclickFun(place); });
    }
    for (int place = 1; place <= Shelf::kUnlockingPlaces; ++place) {
        part("addbtn", place).onPress([this] { videoWatched(); });
    }
    showBalances();
    showBoxes();
}

void ShelfScreen::showBalances() {
    Box->child("Cmc.txtCoins").setText(std::to_string(wallet_.coins()));
    Box->child("Gmc.txtGems").setText(std::to_string(wallet_.gems()));
}

void ShelfScreen::showBoxes() {
    // One copy serves the whole pass, so all places are drawn from the same state.
    const Shelf shelf = treasury_.shelf();
    Box->child("emptyNote").setVisible(shelf.boxes.empty());
    for (int place = 1; place <= Shelf::kPlaces; ++place) {
        const std::optional<Shelf::Box> box = shelf.at(place);
        const bool unlockingPlace = place <= Shelf::kUnlockingPlaces;
        if (unlockingPlace) {
            part("s", place).setVisible(!box);
            // Hidden for every unlocking place first; showTimer() brings it back for the box that
            // is being unlocked.
            part("addbtn", place).hide();
        }
        Clip& clip = part("b", place);
        clip.setVisible(box.has_value());
        if (!box) {
            continue;
        }
        clip.gotoAndStop(box->kind);
        clip["halo"].setVisible(box->lock == Lock::Ready);
        clip["mc"].gotoAndStop(box->lock == Lock::Ready ? 2 : 1);
        // The offer to unlock shows only while no timer runs, and only on places 1 to 4.
        clip["offer"].setVisible(box->lock == Lock::Locked && unlockingPlace && shelf.unlockingPlace() == 0);
        clip["textBox"].setVisible(box->lock == Lock::Unlocking);
        if (box->lock == Lock::Unlocking) {
            showTimer(place, tierOf(box->kind));
        }
    }
}

void ShelfScreen::showTimer(int place, const Tier& tier) {
    const TimeLeft left = treasury_.timeLeft();
    // The tier's full time decides whether hours are shown, not the time left. A box of 3600
    // seconds keeps its hours as "00:59:59", while one of 900 seconds shows "14:59".
    const std::string hours = TimeLeft(tier.unlockSeconds).hours > 0 ? twoDigits(left.hours) + ":" : "";
    Clip& face = part("b", place)["textBox"];
    face["time"].setText(hours + twoDigits(left.minutes) + ":" + twoDigits(left.seconds));
    // The hand moves forward as the seconds fall. If it has 60 frames, 59 seconds left give frame
    // 1 and 0 seconds give frame 60, so the result stays within the frames.
    face["hand"].gotoAndStop(face["hand"].totalFrames() - left.seconds % face["hand"].totalFrames());
    // Tier 1, with its 60 seconds, gets no button for a video.
    part("addbtn", place).setVisible(tier.number > 1);
}

void ShelfScreen::onclickFun(int place) {
    if (sliding_) {
        return;
    }
    sound_.btnSoundFun();
    treasury_.noteTap(place);
    const int timed = treasury_.shelf().unlockingPlace();
    // A ready box opens even while another is being unlocked. Otherwise, with no timer running,
    // the tap asks for one. With box 1 being unlocked, a tap on box 2 shows the notice and a tap
    // on box 1 does nothing.
    if (const std::optional<Tier> tier = treasury_.open(place)) {
        // The frame change comes before TweenFun(), which has to move the clips of the new visit.
        shell_.goTo(ShellFrame::ShelfBounce);
        TweenFun(place);
        popup_.showOpening(*tier);
    } else if (timed == 0) {
        treasury_.RunTimer(place);
    } else if (timed != place) {
        notice_.show(Notice::TimePopUp);
    }
}

void ShelfScreen::videoWatched() {
    sound_.btnSoundFun();
    videoAsked.emit();
}

void ShelfScreen::TweenFun(int firstMoved) {
    // The boxes already stand on their new places. Each is set back by one, and comes home.
    const int last = treasury_.shelf().size();
    // Goes upwards, because each box takes the position of the next one, which must not have been
    // moved yet. Opening place 2 of 5 leaves 4 boxes: those on 2, 3 and 4 start from 3, 4 and 5.
    for (int place = firstMoved; place <= last; ++place) {
        Clip& box = part("b", place);
        // Read before the box is set back, as this is where the tween ends.
        const Tween home{.x = box.x(), .y = box.y(), .scaleX = box.scaleX(), .scaleY = box.scaleY()};
        const Clip& behind = part("b", place + 1);
        box.setPosition(behind.position());
        box.setScale(behind.scaleX(), behind.scaleY());
        box.scope().tween(box, std::chrono::duration<double>(kSlide).count(), home);
    }
    sliding_ = true;
    shell_.visit().after(kSlide, [this] { tweenEndFun(); });
}

Clip& ShelfScreen::part(std::string_view stem, int place) const {
    return Box->child(numberedKey(stem, place));
}

} // namespace qm
