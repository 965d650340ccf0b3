/*
 * Places the story panel whenever its frame is entered, makes its content scroll, and wires the
 * contact and back buttons. Both play the button sound before they act.
 */
#include "screens/story/StoryPage.h"

#include "shell/ScrollingList.h"
#include "shell/Sound.h"

namespace qm {
namespace {

constexpr ListWindow kPageWindow{Scroller::Orientation::Vertical, 500, 400, false};

} // namespace

StoryPage::StoryPage(ShellTimeline& shell, Sound& sound) : shell_(shell), sound_(sound), scope_(shell.stage()) {
    shell_.onEnter(ShellFrame::Story, scope_, [this] { show(); });
}

void StoryPage::show() {
    Clip& panel = shell_.place("story_panel_mc", "storymc", "story_panel");
    const Scroller& scroller = makeScrollingList(panel["mcContent"], kPageWindow);
    panel["mcContent.Contact_us"].onClick([this, &scroller] {
        // The contact button lies on the scrolled content, so a drag may end on it; only a release
        // without a vertical move counts as a tap.
        if (!scroller.isMovedV()) {
            onShare1();
        }
    });
    panel["back_btn"].onClick([this] { story_close(); });
}

void StoryPage::onShare1() {
    sound_.btnSoundFun();
    contactAsked.emit();
}

void StoryPage::story_close() {
    sound_.btnSoundFun();
    shell_.goTo(ShellFrame::Settings);
}

} // namespace qm
