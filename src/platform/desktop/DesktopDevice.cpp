/*
 * Reads the system, maker and model from Linux's text files and judges the network by the state of
 * its interfaces. A watch is a thread that asks reachable() again every two seconds and passes on
 * only changes, through the event queue, for as long as the handler lives.
 */
#include "platform/desktop/DesktopDevice.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>

namespace qm {
namespace {

constexpr std::chrono::seconds kNetworkCheckPeriod{2};

/// What follows `prefix` on the first line that starts with it, without quotes.
std::string valueIn(const char* file, std::string_view prefix = {}) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // An empty prefix matches any line, so the first one comes back whole but for its quotes.
        if (line.starts_with(prefix)) {
            std::erase(line, '"');
            return line.substr(prefix.size());
        }
    }
    return {};
}

bool connected(const ifaddrs& interface) {
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) &&
           (interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
}

} // namespace

DeviceDetails DesktopDevice::details() const {
    return {.os = valueIn("/etc/os-release", "PRETTY_NAME="),
            .manufacturer = valueIn("/sys/class/dmi/id/sys_vendor"),
            .model = valueIn("/sys/class/dmi/id/product_name")};
}

bool DesktopDevice::reachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return true; // Not knowing, let the game try.
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (connected(*interface)) {
            return true;
        }
    }
    return false;
}

Request DesktopDevice::watchNetwork(std::function<void(bool)> changed) {
    std::weak_ptr<std::function<void(bool)>> handler;
    Request request = Request::watching(handler, std::move(changed));
    // The starting state is taken on the calling thread, before the new one runs. Assigning to
    // watcher_ stops and joins the watcher before it, so a new watch ends the old one.
    watcher_ = std::jthread([this, handler, known = reachable()](const std::stop_token& stop) mutable {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleep;
        const auto unwanted = [&] { return stop.stop_requested() || handler.expired(); };
        // False after two quiet seconds, when it is time to look again. True once a stop is asked
        // for, which wakes the wait at once, or the handler is gone, which is seen at the next
        // wake.
        while (!sleep.wait_for(lock, stop, kNetworkCheckPeriod, unwanted)) {
            if (reachable() != known) {
                known = !known;
                events_.deliver(handler, known);
            }
        }
    });
    return request;
}

} // namespace qm
