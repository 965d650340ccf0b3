/*
 * Answers HTTP or HTTPS requests on a loopback port, well or deliberately badly, so that tests can
 * see how a client copes. The constructor binds the port, starts a listening thread and returns
 * once the server runs. Handlers and tests meet in the shared state, whose mutex guards the
 * replies, the served folder and the request log. Destruction first frees the silent handlers,
 * then stops the server and joins its thread.
 */
#include "support/LocalServer.h"

#include "support/TempFolder.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace qm::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kHost = "127.0.0.1";

// The lambda turns a release function into a deleter without state and drops its result, so
// functions that return an int fit too.
template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { release(handle); })>;

std::unique_ptr<httplib::Server> makeTlsServer(const std::filesystem::path& certificateFile) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> owned(X509_new());
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from an hour ago until 24 hours from now, so a slightly different clock does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Issuer and subject are the same, which makes the certificate self-signed and lets a client
    // trust it by naming this very file as its CA.
    X509_set_issuer_name(certificate, name);
    // A client that connects to an IP address looks for it among the alternative names, so the
    // common name alone would not do.
    const Owned<X509_EXTENSION, X509_EXTENSION_free> host(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, (std::string("IP:") + kHost).c_str()));
    X509_add_ext(certificate, host.get(), -1);
    X509_set_pubkey(certificate, key.get());
    // The signature covers everything set above, so any further field or extension has to be added
    // before this line.
    X509_sign(certificate, key.get(), EVP_sha256());
    // The temporary BIO is freed at the end of this statement, which flushes and closes the file
    // before a client can need it.
    PEM_write_bio_X509(Owned<BIO, BIO_free>(BIO_new_file(certificateFile.c_str(), "w")).get(), certificate);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

void send(const Reply& reply, httplib::Response& response) {
    constexpr const char* kType = "application/octet-stream";
    response.status = reply.status;
    if (!reply.location.empty()) {
        response.set_header("Location", reply.location);
    }
    if (reply.ending == Reply::Ending::Whole) {
        response.set_content(reply.body, kType);
    } else if (reply.ending == Reply::Ending::Trickle) {
        // The body is copied into the provider, which runs after this function has returned and
        // the lock is gone; by then the stored reply may have been replaced. At 50 ms a byte, 100
        // bytes take five seconds.
        response.set_content_provider(reply.body.size(), kType,
                                      [body = reply.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          std::this_thread::sleep_for(50ms);
                                          return sink.write(&body[offset], 1);
                                      });
    } else if (reply.ending == Reply::Ending::Endless) {
        response.set_chunked_content_provider(kType, [body = reply.body](std::size_t, httplib::DataSink& sink) {
            return sink.write(body.data(), body.size());
        });
    } else {
        response.set_content_provider(reply.body.size(), kType,
                                      [reply](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          // The full size is announced but a body of 101 bytes
                                          // sends only 50. After that, false makes the library
                                          // hang up for CutOff, while true for Stalled has it ask
                                          // again without getting a byte.
                                          if (offset == 0) {
                                              return sink.write(reply.body.data(), reply.body.size() / 2);
                                          }
                                          std::this_thread::sleep_for(5ms);
                                          return reply.ending == Reply::Ending::Stalled;
                                      });
    }
}

} // namespace

struct LocalServer::State {
    TempFolder folder;
    std::filesystem::path certificate;
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::filesystem::path served;
    std::vector<std::string> requests;
    // Atomic because silent handlers read it without holding the mutex.
    std::atomic<bool> stopping = false;
    // Declared last so that it is destroyed, and thereby joined, before the server, mutex and maps
    // that its requests use.
    std::jthread thread;

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        // Joined as strings because the request path starts with a slash, and the path operator
        // would then throw the folder away.
        const std::filesystem::path file = served.string() + request.path;
        // A reply set for a path wins over a file of the same name in the served folder.
        if (const auto found = replies.find(request.path); found != replies.end()) {
            if (found->second.ending == Reply::Ending::Silent) {
                // Waiting with the lock held would block every other request and the test's own
                // calls.
                lock.unlock();
                while (!stopping) {
                    std::this_thread::sleep_for(5ms);
                }
                return;
            }
            send(found->second, response);
        } else if (!served.empty() && is_regular_file(file)) {
            send({.body = contentOf(file)}, response);
        } else {
            send({.body = "There is no such page.", .status = 404}, response);
        }
    }
};

LocalServer::LocalServer(Scheme scheme) : state_(std::make_unique<State>()) {
    const bool secure = scheme == Scheme::Https;
    state_->certificate = secure ? state_->folder / "certificate.pem" : "";
    state_->server = secure ? makeTlsServer(certificate()) : std::make_unique<httplib::Server>();
    httplib::Server& server = *state_->server;
    server.set_tcp_nodelay(true);
    // The default lets two servers share a port, and tests run side by side.
    server.set_socket_options([](socket_t) {});
    // The handler keeps a plain pointer to the state, which stays valid because the state lives on
    // the heap until the server is gone.
    server.Get(".*", std::bind_front(&State::answer, state_.get()));
    // Binding before the thread starts makes the port known for the address, and lets a failure be
    // thrown to the test.
    const int port = server.bind_to_any_port(kHost);
    if (port < 0) {
        throw std::runtime_error("the local server found no port");
    }
    state_->address = std::string(secure ? "https://" : "http://") + kHost + ":" + std::to_string(port);
    state_->thread = std::jthread([&server] { server.listen_after_bind(); });
    // A server that is stopped before it runs would run for ever.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LocalServer::~LocalServer() {
    // Set before the stop, because a silent handler returns only when it sees this, and the server
    // cannot finish while one is still waiting.
    state_->stopping = true;
    state_->server->stop();
}

std::string LocalServer::address() const {
    return state_->address;
}

std::filesystem::path LocalServer::certificate() const {
    return state_->certificate;
}

void LocalServer::reply(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    // Replaces any earlier reply for the path, even while the server runs. The key is the path
    // without a query.
    state_->replies[path] = std::move(reply);
}

void LocalServer::serveFolder(const std::filesystem::path& folder) {
    const std::lock_guard lock(state_->mutex);
    state_->served = folder;
}

std::vector<std::string> LocalServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

int LocalServer::requestsFor(const std::string& path) const {
    // Takes no lock itself, since requests() does and the mutex is not recursive. "/a.xml?12"
    // counts for "/a.xml", and a target without a query is compared whole.
    return static_cast<int>(std::ranges::count_if(
        requests(), [&](const std::string& target) { return target.substr(0, target.find('?')) == path; }));
}

} // namespace qm::test
