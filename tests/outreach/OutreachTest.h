#pragma once

#include "platform/Xml.h"
#include "support/SampleLevelTest.h"

namespace qm::test {

using Opened = std::vector<std::string>;

/// Something that a server may answer in place of what the game asked for.
struct BadReply {
    std::string what;
    Reply reply;
};

class OutreachTest : public SampleLevelTest {
protected:
    static std::string example(const std::string& name) {
        return contentOf(QUILLMARK_BUILD_DIR "/examples/" + name + ".qmb");
    }

    /// Each is a spoilt `descriptor`.
    static std::vector<BadReply> badDescriptors(const std::string& descriptor) {
        return {{"missing", {.body = descriptor, .status = 404}},
                {"malformed", {.body = descriptor.substr(0, descriptor.size() - 2)}},
                {"huge", {.body = descriptor + std::string(kMaxXmlBytes, ' ')}},
                {"endless", {.body = descriptor, .ending = Reply::Ending::Endless}}};
    }

    std::vector<BadReply> badBundles(const std::string& name) const {
        const std::string incomplete = contentOf(QUILLMARK_BUILD_DIR "/tests/outreach/Incomplete.qmb");
        return {{"cut off", {.body = publisher.sign(name, example(name)), .ending = Reply::Ending::CutOff}},
                {"unsigned", {.body = example(name)}},
                {"a stranger's", {.body = Publisher().sign(name, example(name))}},
                {"under another name", {.body = publisher.sign("Kestrel_4", example(name))}},
                {"a level", {.body = publisher.sign(name, sample())}},
                {"lacking children", {.body = publisher.sign(name, incomplete)}}};
    }

    /// Taps `button`, which must open nothing but the dialog on that frame, says yes, and gives what that opened.
    Opened confirmed(const std::string& button, int dialogFrame = 1) {
        tap(button);
        EXPECT_EQ(links(), Opened{}) << button;
        EXPECT_EQ(frame("ConfirmMc"), dialogFrame) << button;
        tap("ConfirmMc.yes_btn");
        return links();
    }
};

} // namespace qm::test
