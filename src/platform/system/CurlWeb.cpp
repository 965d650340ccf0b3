/*
 * Fetches web addresses with libcurl, each on a thread of its own that get() starts. There a
 * Transfer follows the redirects itself, and for each address checks it, sets up a new handle and
 * drives it in short waits, so that it soon notices when it is no longer wanted. Progress and the
 * result go back through the event queue to handlers that the thread holds only weakly; when they
 * are gone, the transfer stops. Finished threads are cleared away at the next get().
 */
#include "platform/system/CurlWeb.h"

#include "platform/App.h"
#include "platform/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

namespace qm {
namespace {

using namespace std::chrono_literals;

constexpr int kMaxRedirects = 5;
/// How soon a transfer notices that it was dropped, and how often at most it reports progress.
constexpr auto kPulse = 25ms;
/// Twice the time after which the game warns of a weak connection.
constexpr long kConnectSeconds = 60;

template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { release(handle); })>;

// Empty when the address does not parse or lacks the part.
std::string partOf(const std::string& url, CURLUPart which) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parsed.get(), which, &part, 0);
    }
    // curl allocated the text, so curl_free must release it, after it has been copied into the
    // result.
    const Owned<char, curl_free> owned(part);
    return part ? part : "";
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

/// One fetch, on its own thread.
class Transfer {
public:
    using Progress = std::function<void(std::size_t loaded, std::size_t total)>;

    Transfer(const WebOptions& options, std::size_t cap, std::function<bool()> dropped, Progress progress)
        : options_(options), cap_(cap), dropped_(std::move(dropped)), progress_(std::move(progress)) {}

    Result<Bytes> follow(std::string url) {
        // Up to six fetches: the first address and five redirects.
        for (int hop = 0; hop <= kMaxRedirects; ++hop) {
            if (const Status fetched = fetch(url); !fetched) {
                return Failure{url + ": " + fetched.error()};
            }
            // curl is not told to follow redirects and only names the next address here, so each
            // hop passes the checks in fetch(). The text belongs to the handle, which the next
            // prepare() replaces; it is copied into url before that.
            const char* next = info<const char*>(CURLINFO_REDIRECT_URL);
            if (!next) {
                if (const long status = info<long>(CURLINFO_RESPONSE_CODE); status / 100 != 2) {
                    return Failure{url + ": the server answered " + std::to_string(status)};
                }
                // The last bytes may have come since the latest pulse; report() does nothing if
                // they were already told.
                report();
                return std::move(body_);
            }
            if (partOf(url, CURLUPART_SCHEME) == "https" && partOf(next, CURLUPART_SCHEME) != "https") {
                return Failure{url + ": redirected away from https"};
            }
            url = next;
        }
        return Failure{url + ": too many redirects"};
    }

private:
    Status fetch(const std::string& url) {
        if (!isWebUrl(url)) {
            return Failure{"not a web address"};
        }
        if (options_.loopbackOnly && !isLoopback(partOf(url, CURLUPART_HOST))) {
            return Failure{"only loopback hosts are asked"};
        }
        // Drops what a redirect sent along, which would otherwise stand before the answer and
        // count towards the cap.
        body_.clear();
        prepare(url);
        const CURLcode code = perform();
        // The first code comes from receive() refusing bytes, the second from a length that the
        // server announced as too great.
        if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
            return Failure{"the answer is longer than " + std::to_string(cap_) + " bytes"};
        }
        if (code == CURLE_OPERATION_TIMEDOUT) {
            return Failure{"the server sent less than " + std::to_string(kSlowestTransfer) + " bytes a second for " +
                           std::to_string(options_.stall.count()) + " s, or never answered"};
        }
        return code == CURLE_OK ? Status() : Failure{curl_easy_strerror(code)};
    }

    void prepare(const std::string& url) {
        easy_.reset(curl_easy_init());
        // curl_easy_setopt is variadic and cannot convert its argument, so numbers must be passed
        // as exactly long or curl_off_t. It copies strings, so temporary ones will do.
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); };
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_USERAGENT, ("Quillmark/" + std::string(appDescriptor().version)).c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        // Else a dropped transfer, and with it the app's exit, waits for a name lookup to give up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // A slow server has all the time it needs, as long as it keeps sending. One that has gone away ends the
        // transfer at once, and one that has fallen all but silent once it has been so for a while.
        set(CURLOPT_TCP_KEEPALIVE, 1L);
        set(CURLOPT_LOW_SPEED_LIMIT, kSlowestTransfer);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(options_.stall.count()));
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap_));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        // An empty proxy turns off those that the environment names, which could not reach this
        // computer's own loopback.
        if (isLoopback(partOf(url, CURLUPART_HOST))) {
            set(CURLOPT_PROXY, "");
        }
        if (!options_.caFile.empty()) {
            set(CURLOPT_CAINFO, options_.caFile.c_str());
            set(CURLOPT_CAPATH, nullptr);
        }
    }

    CURLcode perform() {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        curl_multi_add_handle(multi.get(), easy_.get());
        auto nextReport = std::chrono::steady_clock::now();
        int count = 0;
        // count is the number of transfers still running, so it falls to 0 when this one is over,
        // well or badly.
        while (!dropped_() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
            if (const auto now = std::chrono::steady_clock::now(); now >= nextReport) {
                report();
                nextReport = now + kPulse;
            }
            // Returns as soon as the connection has something to do, and after 25 ms at the
            // latest, to look at dropped_ again.
            curl_multi_poll(multi.get(), nullptr, 0, kPulse.count(), nullptr);
        }
        const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
        // No message means that the loop was left before the transfer ended. The code is copied
        // because removing the handle makes the message invalid.
        const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy_.get());
        return code;
    }

    static std::size_t receive(char* data, std::size_t, std::size_t length, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Compares with the room left, as a sum could overflow: with a cap of 1000 and 900 bytes
        // held, a piece of 101 is refused. The body never grows beyond the cap.
        if (length > transfer.cap_ - transfer.body_.size()) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.body_.insert(transfer.body_.end(), data, data + length);
        return length;
    }

    void report() {
        // The body of a redirect or an error page is not progress.
        if (body_.size() != reported_ && info<long>(CURLINFO_RESPONSE_CODE) / 100 == 2) {
            reported_ = body_.size();
            const auto total = info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
            // curl gives -1 for a length that the server did not tell; it is reported as 0.
            progress_(reported_, total < 0 ? 0 : static_cast<std::size_t>(total));
        }
    }

    template <class T>
    T info(CURLINFO which) const {
        // T must be the very type that curl writes for `which`. If curl has no value, the zero or
        // null stays.
        T value{};
        curl_easy_getinfo(easy_.get(), which, &value);
        return value;
    }

    const WebOptions& options_;
    std::size_t cap_;
    std::function<bool()> dropped_;
    Progress progress_;
    Owned<CURL, curl_easy_cleanup> easy_;
    Bytes body_;
    std::size_t reported_ = 0;
};

} // namespace

Request CurlWeb::get(Fetch fetch) {
    // Removing an entry joins its thread. That does not hold up the caller, since `finished` is
    // the last thing a thread sets.
    running_.remove_if([](const Running& running) { return running.finished.load(); });

    const auto handlers = std::make_shared<Fetch>(std::move(fetch));
    // The thread holds the handlers weakly and never locks them, so they are destroyed only on the game thread.
    const std::weak_ptr done = std::shared_ptr<decltype(Fetch::done)>(handlers, &handlers->done);
    const std::weak_ptr progress = std::shared_ptr<decltype(Fetch::progress)>(handlers, &handlers->progress);
    // The thread writes to its entry through this reference, so running_ must not move its
    // entries.
    Running& running = running_.emplace_back();
    // Naming `handlers` inside the body would make `[=]` copy it, and the fetch would then keep
    // itself alive after its Request is dropped. What is needed of it is copied out here instead.
    running.thread = std::jthread([=, this, &running, url = handlers->url, cap = handlers->cap,
                                   work = events_.beginWork()](const std::stop_token& stop) mutable {
        Transfer transfer(
            options_, cap, [&] { return stop.stop_requested() || done.expired(); },
            [&](std::size_t loaded, std::size_t total) { events_.deliver(progress, loaded, total); });
        events_.deliver(done, transfer.follow(url));
        work.reset();
        running.finished = true;
    });
    return Request(handlers);
}

} // namespace qm
