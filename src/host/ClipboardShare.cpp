/*
 * Copies the text and shows a notice that removes itself on its last frame; a new share first
 * removes a notice still showing.
 */
#include "host/ClipboardShare.h"

#include "runtime/Clip.h"

namespace qm {

void ClipboardShare::share(const std::string&, const std::string& text) {
    copy_(text);
    notice_.remove();
    Clip& notice = standIns_.show("ShareNotice", "shareNotice");
    notice_ = notice;
    notice.addFrameScript(notice.totalFrames(), [&notice] { notice.remove(); });
}

} // namespace qm
