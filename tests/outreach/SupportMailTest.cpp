/*
 * Starts the game on a made-up device, taps its way to the contact button and compares the mail
 * link that the game asks to open. Both tests set the device before booting, since the link is
 * built from it.
 */
#include "support/GameTest.h"

namespace qm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Mail = GameTest;

TEST_F(Mail, CarriesTheExactSubjectAndBodyWhateverTheDeviceIsCalled) {
    // The model holds characters that would split or spoil a link's query: &, =, a space and %,
    // which must arrive as %26, %3D, %20 and %25. The maker's letters outside ASCII become two
    // UTF-8 bytes each, so Æ turns into %C3%86.
    options.device = {.os = "Linux 6", .manufacturer = "Ærø", .model = "A&bcc=x 100%"};
    bootToTitle();
    play("tap setting_mc\ntap Contact_Us");
    EXPECT_THAT(links(), ElementsAre("mailto:support@quillmark.example"
                                     "?cc=help@quillmark.example,feedback@quillmark.example,team@quillmark.example"
                                     "&subject=Regarding%20Issue%2FFeedback"
                                     "&body=Device%20OS%20%3A%20Linux%206%0A"
                                     "Device%20Manufacturer%20%3A%20%C3%86r%C3%B8%0A"
                                     "Device%20Model%20%3A%20A%26bcc%3Dx%20100%25%0A%0A"
                                     "Hello%20BRK%2C%0A%0A"
                                     "Game%3A%20Quillmark%0A"
                                     "For%20Version%3A%201.0.0%0A%0A"
                                     "Write%20Your%20Issue%20%3A%20%0A"
                                     "For%20Level%3A%20%0A"
                                     "Comment%20%3A%20"));
}

TEST_F(Mail, TheStoryPageSendsItTooAndUnknownDeviceDetailsKeepTheirLines) {
    options.device.reset();
    bootToTitle();
    play("tap setting_mc\ntap tutorial");
    // The button lies further down the page, which each pull drags up by 240. The limit of ten
    // pulls keeps a button that can't be reached from hanging the test.
    for (int pull = 0; pull < 10 && !tappable("Contact_us"); ++pull) {
        play("press 400 300\nmove 400 60\nrelease 400 60\nwait 3000");
    }
    tap("Contact_us");
    EXPECT_THAT(links(),
                ElementsAre(HasSubstr("&body=Device%20OS%20%3A%20%0ADevice%20Manufacturer%20%3A%20%0ADevice")));
}

} // namespace
} // namespace qm::test
