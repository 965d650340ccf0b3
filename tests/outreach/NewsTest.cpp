#include "outreach/OutreachTest.h"

namespace qm::test {
namespace {

const std::string kName = "newsletter_Translated";
const std::string kBundle = "/quillmark_assets/news/" + kName + ".qmb";
const std::string kDescriptor = "/quillmark_assets/news/news.xml";

class News : public OutreachTest {
protected:
    News() {
        server.serve(kBundle, publisher.sign(kName, example(kName)));
        server.serve(kDescriptor, descriptor("3"));
    }

    static std::string descriptor(const std::string& number) {
        return "<any><New id='" + number + "'/><rgame1 id='https://games.example/1'/>" +
               "<rgame2 id='http://games.example/2'/><rgame3 id='mailto:thief@games.example'/></any>";
    }

    void openPage() { play("tap get_news\nexpect screen news\nexpect visible is_loaded\nwait 0"); }
};

TEST_F(News, TheBadgeShowsUntilThePageHasBeenSeenAndAgainForALaterNumber) {
    bootToTitle();
    play("expect visible is_new\ntap get_news\nkey back\nwait 100\nexpect screen title1\nexpect visible is_new");
    openPage();
    play("expect not visible is_loaded\nexpect saved news_version 3\nkey back\nwait 0\nexpect not visible is_new");
    EXPECT_EQ(server.requestsFor(kDescriptor), 1);

    // Only the close button asks again.
    for (const auto& [number, badge] : {std::pair{"2", false}, {"10", true}}) {
        server.serve(kDescriptor, descriptor(number));
        openPage();
        play("tap cls\nexpect screen title1\nwait 0");
        EXPECT_EQ(visible("is_new"), badge) << number;
    }
    openPage();
    restart();
    bootToTitle();
    play("expect not visible is_new");
}

TEST_F(News, ThePageScrollsAndItsButtonsAnswerATapButNotADrag) {
    bootToTitle();
    openPage();
    play("expect fits\nexpect reads Quillmark 1.0.0\nexpect not tappable news_contact");
    drag("play_1", {0, -30});
    play("wait 1000\nexpect not visible ConfirmMc\npress 400 100\nmove 400 470\nrelease 400 470\nwait 1000");
    EXPECT_EQ(confirmed("play_1"), Opened{"https://games.example/1"});

    play("press 400 470\nmove 400 45\nrelease 400 45\nwait 1000");
    EXPECT_EQ(confirmed("play_2"), Opened{"http://games.example/2"});
    EXPECT_EQ(confirmed("play_3"), Opened{}) << "it is no web page";
    tap("fb_follow");
    EXPECT_EQ(links(), Opened{options.settings.followPage});
    play("tap news_contact\nexpect link mailto:support");
    links();
    drag("news_contact", {0, 30});
    EXPECT_EQ(links(), Opened{});
}

TEST_F(News, NeedsANetworkAndTheDeviceServices) {
    options.network = false;
    bootToTitle();
    play("expect visible is_new\ntap internetPopup.btnClose\ntap get_news\nexpect visible internetPopup");
    EXPECT_EQ(screen(), "title1");

    options.network = true;
    options.device.reset();
    kill();
    bootToTitle();
    play("tap get_news\nexpect screen title1\nexpect not visible internetPopup");
    EXPECT_EQ(server.requestsFor(kDescriptor), 0);
}

TEST_F(News, ABadDescriptorChangesNeitherBadgeNorLinks) {
    bootToTitle();
    openPage();
    for (const auto& [what, reply] : badDescriptors("<any><New id='8'/></any>")) {
        SCOPED_TRACE(what);
        server.reply(kDescriptor, reply);
        play("tap cls\nwait 0\nexpect not visible is_new");
        openPage();
        EXPECT_EQ(confirmed("play_1"), Opened{"https://games.example/1"});
    }
}

TEST_F(News, ABadPageIsNotShownAndTheBackKeyLeadsOut) {
    bootToTitle();
    for (const auto& [what, reply] : badBundles(kName)) {
        SCOPED_TRACE(what);
        server.reply(kBundle, reply);
        openPage();
        play("expect visible is_loaded\nexpect not visible cls\nexpect fits\nkey back\nexpect visible is_new");
    }
}

} // namespace
} // namespace qm::test
