/*
 * Replaces a device's sound and network for the driver. Sounds are noted by name and their data is
 * left unused, while fetches go to the wrapped web or fail, depending on one switch that a watcher
 * can follow.
 */
#include "drive/VirtualDevice.h"

namespace qm {

std::vector<std::string> RecordedAudio::loops() const {
    std::vector<std::string> names;
    for (const auto& [channel, name] : loops_) {
        names.push_back(name);
    }
    return names;
}

Channel RecordedAudio::play(std::string_view name, ByteView, Playback playback) {
    // Counting up first makes the first channel 1, and no stop gives a number back for reuse.
    const Channel channel{++played_};
    outbox_.sounds.emplace_back(name);
    if (playback.loop) {
        loops_.emplace(channel, name);
    }
    return channel;
}

void VirtualDevice::setReachable(bool reachable) {
    const auto watcher = watcher_.lock();
    // The new state is stored before the watcher runs, so reachable() already agrees with what it
    // is told. Setting the same state twice tells it nothing.
    if (std::exchange(reachable_, reachable) != reachable && watcher) {
        (*watcher)(reachable);
    }
}

Request VirtualDevice::watchNetwork(std::function<void(bool)> changed) {
    return Request::watching(watcher_, std::move(changed));
}

Request VirtualDevice::get(Fetch fetch) {
    if (reachable_) {
        return web_.get(std::move(fetch));
    }
    std::weak_ptr<decltype(Fetch::done)> done;
    Request request = Request::watching(done, std::move(fetch.done));
    // Only fetch.done has been moved out by now, so fetch.url is still whole for the message.
    events_.deliver(done, Result<Bytes>(Failure{fetch.url + ": the network is off"}));
    return request;
}

} // namespace qm
