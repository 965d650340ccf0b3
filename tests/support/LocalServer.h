#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qm::test {

/// How a server answers at one path.
struct Reply {
    enum class Ending {
        Whole,
        CutOff,  ///< Promises the whole body, sends half and hangs up.
        Stalled, ///< Promises the whole body, sends half and falls silent.
        Endless, ///< Repeats the body for ever.
        Trickle, ///< Promises the whole body and sends it a byte at a time, twenty bytes a second.
        Silent,  ///< Takes the request and never says a word, not even its status.
    };

    std::string body;
    int status = 200;
    Ending ending = Ending::Whole;
    std::string location; ///< Of a redirect.
};

/// A real web server on a free loopback port. A path it was told nothing about is a 404; the query is ignored.
class LocalServer {
public:
    enum class Scheme { Http, Https };

    explicit LocalServer(Scheme scheme = Scheme::Http);
    ~LocalServer();

    /// Scheme, host and port, as a server setting wants them.
    std::string address() const;
    /// The self-signed certificate of an HTTPS server, for the setting `ca_file`; empty for HTTP.
    std::filesystem::path certificate() const;

    void serve(const std::string& path, std::string body) { reply(path, {.body = std::move(body)}); }
    void reply(const std::string& path, Reply reply);
    /// Serves the files under `folder` as well.
    void serveFolder(const std::filesystem::path& folder);

    /// Path and query of each request so far.
    std::vector<std::string> requests() const;
    int requestsFor(const std::string& path) const;

    /// An address at which every connection is refused.
    static std::string refusingAddress() { return "http://127.0.0.1:1"; }

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace qm::test
