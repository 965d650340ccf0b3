/*
 * Tests web transfers against servers on this machine that can redirect, stall or break off as
 * told. A helper makes one fetch, lets the queue settle and turns the outcome into a string, so
 * that bodies and reasons for failure are compared alike. Tests that need several requests at once
 * or a cancellation drive the client themselves. Options passed to the helper replace its
 * loopback-only default as a whole.
 */
#include "platform/system/CurlWeb.h"
#include "support/LocalServer.h"
#include "support/Settle.h"

#include <gmock/gmock.h>

namespace qm::test {
namespace {

using testing::HasSubstr;
using Ending = Reply::Ending;

constexpr std::size_t kCap = 100'000;

class WebTest : public testing::Test {
protected:
    /// The body, or the reason why there is none.
    std::string fetch(const std::string& url, WebOptions options = {.loopbackOnly = true}) {
        CurlWeb web(events, std::move(options));
        // Remains if the callback is never called, so that a lost answer shows up in the
        // comparison.
        std::string outcome = "no answer";
        const Request request = web.get({
            .url = url,
            .cap = kCap,
            .done = [&](Result<Bytes> body) { outcome = body ? std::string(textOf(*body)) : body.error(); },
            .progress =
                [&](std::size_t loaded, std::size_t total) {
                    // Each report overwrites the one before, which leaves the last for the test to
                    // check.
                    progress = {loaded, total};
                },
        });
        settle(events);
        return outcome;
    }

    EventQueue events;
    LocalServer server;
    std::pair<std::size_t, std::size_t> progress;
};

TEST_F(WebTest, FetchesThroughARedirectWithProgress) {
    // Exactly as long as the cap, which must still be accepted.
    const std::string body(kCap, 'x');
    server.serve("/level", body);
    // The location names no host, so it has to be resolved against the server's address, and its
    // query must reach the server.
    server.reply("/old", {.status = 302, .location = "/level?7"});
    EXPECT_EQ(fetch(server.address() + "/old"), body);
    EXPECT_EQ(progress, std::pair(kCap, kCap));
    EXPECT_THAT(server.requests(), testing::ElementsAre("/old", "/level?7"));
}

TEST_F(WebTest, AnythingButAWholeBodyFailsWithItsReason) {
    // The long body is one byte over the cap, and the endless one has to be stopped while it is
    // still coming. The redirect to /page leads to itself. The last host merely begins like the
    // loopback address, so comparing the start of the name would wrongly let it through.
    const std::pair<Reply, const char*> cases[] = {
        {{.status = 404}, "404"},
        {{.body = std::string(kCap + 1, 'x')}, "longer than"},
        {{.body = std::string(999, 'x'), .ending = Ending::Endless}, "longer than"},
        {{.body = std::string(999, 'x'), .ending = Ending::CutOff}, "partial"},
        {{.status = 302, .location = "/page"}, "too many redirects"},
        {{.status = 302, .location = "file:///etc/passwd"}, "not a web address"},
        {{.status = 302, .location = "http://127.0.0.1.example/"}, "only loopback"},
    };
    for (const auto& [reply, reason] : cases) {
        server.reply("/page", reply);
        EXPECT_THAT(fetch(server.address() + "/page"), HasSubstr(reason));
    }
    EXPECT_THAT(fetch(LocalServer::refusingAddress()), HasSubstr("connect"));
}

TEST_F(WebTest, ATransferThatBringsTooLittleForTooLongFails) {
    CurlWeb web(events, {.loopbackOnly = true, .stall = std::chrono::seconds(1)});
    std::vector<std::string> reasons;
    std::vector<Request> requests;
    // Side by side, since each takes a second or two.
    for (const Ending ending : {Ending::Silent, Ending::Stalled, Ending::Trickle}) {
        // The number of requests so far gives each ending a path of its own: /0, /1 and /2.
        const std::string path = "/" + std::to_string(requests.size());
        server.reply(path, {.body = std::string(1000, 'x'), .ending = ending});
        requests.push_back(web.get({
            .url = server.address() + path,
            .cap = kCap,
            .done = [&](Result<Bytes> body) { reasons.push_back(body ? "a body" : body.error()); },
        }));
    }
    settle(events);
    EXPECT_THAT(reasons, testing::Each(HasSubstr("less than 256 bytes a second for 1 s")));
    // Each also holds for an empty list, so the count proves that all three transfers were
    // answered.
    EXPECT_EQ(reasons.size(), 3U);
}

TEST_F(WebTest, TrustsOnlyTheRightCertificateAndNeverStepsDownFromIt) {
    LocalServer secure(LocalServer::Scheme::Https);
    const LocalServer stranger(LocalServer::Scheme::Https);
    secure.serve("/page", "hello");
    // Points from https to the fixture's plain http server, a step that must be refused even with
    // the right certificate.
    secure.reply("/down", {.status = 302, .location = server.address()});
    const std::string page = secure.address() + "/page";
    // Keeps the port and the path, from the last colon on, and puts another host name before them.
    // The same server is reached, but under a name that its certificate doesn't cover.
    const std::string underAnotherName = "https://localhost" + page.substr(page.rfind(':'));

    EXPECT_EQ(fetch(page, {.caFile = secure.certificate()}), "hello");
    EXPECT_THAT(fetch(page), HasSubstr("certificate"));
    // A certificate that is valid for another server must not vouch for this one.
    EXPECT_THAT(fetch(page, {.caFile = stranger.certificate()}), HasSubstr("certificate"));
    EXPECT_THAT(fetch(underAnotherName, {.caFile = secure.certificate()}), HasSubstr("certificate"));
    EXPECT_THAT(fetch(secure.address() + "/down", {.caFile = secure.certificate()}), HasSubstr("away from https"));
}

TEST_F(WebTest, DroppingTheRequestEndsAStalledTransferUnheard) {
    server.reply("/page", {.body = "0123456789", .ending = Ending::Stalled});
    CurlWeb web(events, {});
    // Declared ahead of the call because the progress callback cancels through it. The callback
    // relies on the assignment being done before the first report arrives.
    Request request;
    request = web.get({
        .url = server.address() + "/page",
        .cap = kCap,
        .done = [](const Result<Bytes>&) { ADD_FAILURE() << "a dropped request was answered"; },
        .progress =
            [&](std::size_t loaded, std::size_t total) {
                request.cancel();
                progress = {loaded, total};
            },
    });
    settle(events);
    // Ten bytes were announced and five had come when the report cancelled the transfer.
    EXPECT_THAT(progress, testing::Pair(5, 10));
}

} // namespace
} // namespace qm::test
