/*
 * Plays the news page against a test server that hands out a signed bundle with the page and a
 * small XML descriptor with the news number and the links of the game buttons. The fixture serves
 * good copies of both, and a test then replaces one of them or changes the options to see what the
 * badge, the buttons and the failure notice do. The descriptor is asked for at the start and by
 * the page's close button, whereas the page is fetched on opening, so a changed reply must be in
 * place before the step that asks for it.
 */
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

    // The three links differ in scheme: the first is https, the second http and the third a mail
    // address, which must not get a button.
    static std::string descriptor(const std::string& number) {
        return "<any><New id='" + number + "'/><rgame1 id='https://games.example/1'/>" +
               "<rgame2 id='http://games.example/2'/><rgame3 id='mailto:thief@games.example'/></any>";
    }

    // is_loaded shows while the page is still on its way, not once it has come: it must be visible
    // right after opening, and it is gone after the wait when the page arrived.
    void openPage() { play("tap get_news\nexpect screen news\nexpect visible is_loaded\nwait 0"); }
};

TEST_F(News, TheBadgeShowsUntilThePageHasBeenSeenAndAgainForALaterNumber) {
    bootToTitle();
    // Going back before the page has arrived does not count as having seen it, so the badge stays.
    play("expect visible is_new\ntap get_news\nkey back\nwait 100\nexpect screen title1\nexpect visible is_new");
    openPage();
    play("expect not visible is_loaded\nexpect saved news_version 3\nkey back\nwait 0\nexpect not visible is_new");
    // The one request was made at the start; neither opening the page nor leaving it with the back
    // key adds another.
    EXPECT_EQ(server.requestsFor(kDescriptor), 1);

    // Only the close button asks again.
    for (const auto& [number, badge] : {std::pair{"2", false}, {"10", true}}) {
        // Number 3 has been seen by now. 2 is lower and brings no badge, while 10 does, which
        // holds only if the two are compared as numbers, since "10" sorts before "3" as text.
        server.serve(kDescriptor, descriptor(number));
        openPage();
        play("tap cls\nexpect screen title1\nwait 0");
        EXPECT_EQ(visible("is_new"), badge) << number;
    }
    // This visit marks 10 as seen, and the restart shows that the mark was saved.
    openPage();
    restart();
    bootToTitle();
    play("expect not visible is_new");
}

TEST_F(News, ThePageScrollsAndItsButtonsAnswerATapButNotADrag) {
    bootToTitle();
    openPage();
    play("expect fits\nexpect reads Quillmark 1.0.0\nexpect not tappable news_contact");
    // The drag begins on the button, so it must scroll the page without asking about the link. The
    // pull from 100 down to 470 then more than undoes its 30.
    drag("play_1", {0, -30});
    play("wait 1000\nexpect not visible ConfirmMc\npress 400 100\nmove 400 470\nrelease 400 470\nwait 1000");
    EXPECT_EQ(confirmed("play_1"), Opened{"https://games.example/1"});

    play("press 400 470\nmove 400 45\nrelease 400 45\nwait 1000");
    EXPECT_EQ(confirmed("play_2"), Opened{"http://games.example/2"});
    play("expect not visible play_3"); // Its link is no web page.
    tap("fb_follow");
    EXPECT_EQ(links(), Opened{options.settings.followPage});
    play("tap news_contact\nexpect link mailto:support");
    // links() also empties the list. Without this call the mail address would still be in it for
    // the check after the drag.
    links();
    drag("news_contact", {0, 30});
    EXPECT_EQ(links(), Opened{});
}

TEST_F(News, NeedsANetworkAndTheDeviceServices) {
    options.network = false;
    bootToTitle();
    // The notice already stands after the start. It is closed first, so that seeing it again
    // proves that the tap on get_news raised it.
    play("expect not visible is_new\ntap internetPopup.btnClose\ntap get_news\nexpect visible internetPopup");
    EXPECT_EQ(screen(), "title1");

    options.network = true;
    options.device.reset();
    kill();
    bootToTitle();
    play("tap get_news\nexpect screen title1\nexpect not visible internetPopup");
    // The count spans both runs, the one without a network and the one without device services.
    EXPECT_EQ(server.requestsFor(kDescriptor), 0);
}

TEST_F(News, ABadDescriptorChangesNeitherBadgeNorLinks) {
    bootToTitle();
    openPage();
    // The page has been seen with number 3. Each spoilt reply carries 8 and no game links, so a
    // badge or a lost link would show that it had been used.
    for (const auto& [what, reply] : badDescriptors("<any><New id='8'/></any>")) {
        SCOPED_TRACE(what);
        server.reply(kDescriptor, reply);
        play("tap cls\nwait 0\nexpect not visible is_new");
        openPage();
        EXPECT_EQ(confirmed("play_1"), Opened{"https://games.example/1"});
    }
}

TEST_F(News, APageThatDoesNotComeIsNotShownTheScreenSaysSoAndItsCloseButtonLeadsOut) {
    bootToTitle();
    std::vector<BadReply> replies = badBundles(kName);
    replies.push_back({"missing", {.status = 404}});
    for (const auto& [what, reply] : replies) {
        SCOPED_TRACE(what);
        server.reply(kBundle, reply);
        openPage();
        // A page that failed was not seen, so the badge stays. Its own close button, cls, is
        // missing too, and closeNews is the way out.
        play("expect visible newsFailed\nexpect not visible is_loaded\nexpect not visible cls\nexpect fits\n"
             "tap closeNews\nexpect screen title1\nexpect visible is_new");
    }

    // A page that stops coming is given up once nothing more of it has come for a while.
    server.reply(kBundle, {.body = publisher.sign(kName, example(kName)), .ending = Reply::Ending::Stalled});
    openPage();
    // The notice is still absent after 19000 and present after 20500, so the limit on silence lies
    // between the two.
    play("wait 19000\nexpect visible is_loaded\nexpect not visible newsFailed\nwait 1500\nexpect visible newsFailed");
    play("expect not visible is_loaded\nkey back\nexpect screen title1");
}

TEST_F(News, WithoutAServerThereIsNoBadgeAndTheScreenSaysThatNoNewsCame) {
    options.settings.assetServer = Settings{}.assetServer;
    bootToTitle();
    play("expect not visible is_new\ntap get_news\nwait 0\nexpect visible newsFailed\nexpect fits\ntap closeNews");
    play("expect screen title1\nexpect not visible is_new");
}

TEST_F(News, TheGameButtonsOfferOnlyTheLinksThatADescriptorHasGiven) {
    server.reply(kDescriptor, {.status = 404});
    bootToTitle();
    openPage();
    play("expect visible cls\nexpect not visible play_1\nexpect not visible play_2\nexpect not visible play_3");

    // The descriptor asked for at the close may come before the page or after it.
    server.serve(kDescriptor, "<any><New id='1'/><rgame2 id='https://games.example/2'/></any>");
    // The screen is reopened straight after the close, so the page and the new descriptor are on
    // their way together. Only link 2 is in that descriptor, so the buttons must come out the same
    // in either order.
    play("tap cls\ntap get_news\nwait 0\nexpect visible cls");
    play("expect not visible play_1\nexpect not visible play_3");
    EXPECT_EQ(confirmed("play_2"), Opened{"https://games.example/2"});
}

TEST_F(News, LeavingTheScreenPutsAwayTheQuestionItAsked) {
    bootToTitle();
    openPage();
    play("tap play_1\nexpect visible ConfirmMc\nkey back\nexpect screen title1\nexpect not visible ConfirmMc");
    play("expect tappable get_news");
    EXPECT_EQ(links(), Opened{});
}

} // namespace
} // namespace qm::test
