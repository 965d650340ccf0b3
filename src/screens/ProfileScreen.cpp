/*
 * Lets the player type a name and pick an avatar. Both are held as unconfirmed values first, and
 * `confirm` alone writes the ones that `name()` and `avatar()` return. Each entry to the profile
 * frame places and wires the panel through `show`; confirming and discarding both end in `leave`,
 * which saves and returns to the title.
 */
#include "screens/ProfileScreen.h"

#include "runtime/TextField.h"
#include "runtime/Utf8.h"
#include "shell/ScrollingList.h"
#include "shell/Sound.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int kNameLength = 9;
constexpr int kAvatarCount = 5;
constexpr ListWindow kGalleryWindow{Scroller::Orientation::Horizontal, 580, 450};

int characterCount(std::string_view utf8) {
    // Counts the bytes that do not continue a character: "é" has two bytes and counts once.
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

void markAvatar(const Clip& gallery, int marked) {
    // With 0, before any avatar is confirmed, none is marked.
    for (int avatar = 1; avatar <= kAvatarCount; ++avatar) {
        gallery[numberedKey("q", avatar)].gotoAndStop(avatar == marked ? 2 : 1);
    }
}

} // namespace

ProfileScreen::ProfileScreen(ShellTimeline& shell, MainSave& save, Sound& sound)
    : shell_(shell), save_(save), sound_(sound), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Profile, scope_, [this] { show(); });
}

void ProfileScreen::show() {
    Clip& panel = shell_.place("profilepanel_mc", "Pmc1", "profilepanels");
    Clip& field = panel["_txt"];
    if (name().empty()) {
        sound_.keySound = true;
    } else {
        field.setText(name());
    }
    field.on(Input::TextChanged, [this, &panel](const InputEvent&) { takeTypedName(panel); });
    panel["_txt1"].setText(std::to_string(textLength()));
    wireGallery(panel["gallery.gallery_items"]);
    panel["ok_btn"].onPress([this, &field] { confirm(field.text()); });
    // Until a profile has been confirmed once, the panel offers no way to discard.
    panel["delet_btn"].setVisible(*isFirsttime_Profile);
    panel["delet_btn"].onPress([this] { discard(); });
}

void ProfileScreen::wireGallery(Clip& gallery) {
    const Scroller& scroller = makeScrollingList(gallery, kGalleryWindow);
    markAvatar(gallery, avatar());
    for (int picked = 1; picked <= kAvatarCount; ++picked) {
        gallery[numberedKey("q", picked)].onClick([this, &gallery, &scroller, picked] {
            // Moving the list must not pick the avatar on which the movement ends.
            if (!scroller.isMoved()) {
                frame_str.set(picked);
                markAvatar(gallery, picked);
            }
        });
    }
}

void ProfileScreen::takeTypedName(Clip& panel) {
    Clip& field = panel["_txt"];
    // Upper-casing can lengthen a name: "ß" becomes "SS".
    nameStr.store(firstCharacters(upperCased(field.text()), kNameLength));
    // Shows the name as it was cut, since `confirm` takes the field's text and not `nameStr`.
    field.setText(*nameStr);
    sound_.keySound = true;
    frame_str.store();
    ProfileEnter.save(true);
    panel["_txt1"].setText(std::to_string(textLength()));
}

int ProfileScreen::textLength() const {
    // "ANNA" leaves 5.
    return kNameLength - characterCount(*nameStr);
}

void ProfileScreen::confirm(std::string name) {
    name_select.store(std::move(name));
    // 0 means that none was picked this time, so the confirmed avatar stays.
    frame_select.store(*frame_str != 0 ? *frame_str : avatar());
    ProfileEnter.store(true);
    isFirsttime_Profile.store(true);
    leave();
}

void ProfileScreen::discard() {
    // Clears just the unconfirmed values; the confirmed name and avatar stay.
    nameStr.store("");
    frame_str.store(0);
    leave();
}

void ProfileScreen::leave() {
    sound_.keySound = false;
    sound_.btnSoundFun();
    // Comes after the callers' stores, so that they are part of what is saved.
    save_.MainStorage();
    shell_.goTo(ShellFrame::Title);
}

} // namespace qm
