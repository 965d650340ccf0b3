/*
 * Composes a support message and opens it as a mailto link. open() takes subject and body from
 * ContactDetails(), which reads the current language, the device and the app's version at each
 * call, so nothing is kept between calls.
 */
#include "rewards/outreach/SupportMail.h"

#include "platform/App.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "runtime/bundle/Bundle.h"
#include "shell/LanguageChoice.h"

namespace qm {
namespace {

constexpr std::string_view GameName = "Quillmark";

} // namespace

void SupportMail::open() const {
    const Letter letter = ContactDetails();
    std::string copies;
    for (const std::string& address : settings_.supportCopies) {
        // The comma goes before every address but the first, so two addresses give "a,b". Without
        // addresses the cc field is there but empty.
        copies += (copies.empty() ? "" : ",") + address;
    }
    links_.open("mailto:" + settings_.supportAddress + "?cc=" + copies + "&subject=" + percentEncoded(letter.subj) +
                "&body=" + percentEncoded(letter.MySpecs));
}

SupportMail::Letter SupportMail::ContactDetails() const {
    const auto text = [this](std::string_view id) { return texts_.text(id, language_.current()); };
    // A field without a value keeps its space, after which the player writes.
    const auto field = [&](std::string_view label, std::string_view value = {}) {
        return text(label).append(" ").append(value);
    };
    // An unsupported device still gets its three lines, filled from a default DeviceDetails.
    const DeviceDetails device = device_.supported() ? device_.details() : DeviceDetails();
    const std::string lines[] = {
        field("mail.os", device.os),
        field("mail.manufacturer", device.manufacturer),
        field("mail.model", device.model),
        "",
        text("mail.greeting"),
        "",
        field("mail.game", GameName),
        field("mail.version", appDescriptor().version),
        "",
        field("mail.issue"),
        field("mail.level"),
        field("mail.comment"),
    };
    Letter letter{.subj = text("mail.subject")};
    for (const std::string& line : lines) {
        letter.MySpecs += line + '\n';
    }
    // Takes off the last line break, so the body ends in the comment field and its space, ready
    // for typing. The array is never empty, so there is a character to remove.
    letter.MySpecs.pop_back();
    return letter;
}

} // namespace qm
