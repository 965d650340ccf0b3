/*
 * Queues encoded saves by file name and replaces the files when the stage's event ends. A write
 * encodes at once and only swaps the queued bytes, so several writes of one name before a flush
 * cost one replacement. Opening flushes first, so it reads what was just queued. The names whose
 * last write failed are kept in a set, which decides when stoppedSaving is emitted.
 */
#include "shell/save/SaveFiles.h"

#include "platform/Log.h"
#include "runtime/Stage.h"
#include "runtime/amf/Amf3.h"

namespace qm {

std::optional<Record> readRecord(const Files& files, const Files::Path& file) {
    const Result<Bytes> bytes = files.read(file, amf3::kMaxBytes);
    return bytes ? amf3::decode(textOf(*bytes)) : std::nullopt;
}

SaveFiles::SaveFiles(Files& files, Stage& stage) : files_(files), scope_(stage) {
    stage.eventEnded.connect(scope_, [this] { flush(); });
}

SaveFiles::Contents SaveFiles::open(std::string_view name) {
    flush();
    const Files::Path file = pathOf(name);
    if (!files_.exists(file)) {
        // This goes round both the queue and `noteWrite`, so a failure here is logged but emits no
        // signal.
        replace(name, {});
        return {};
    }
    if (std::optional<Record> record = readRecord(files_, file)) {
        return {.record = std::move(record)};
    }
    return {.damaged = true};
}

void SaveFiles::write(std::string_view name, const Record& record) {
    Bytes bytes = bytesOf(amf3::encode(record));
    if (name == kMainSaveName) {
        queuedMainSave_ = std::move(bytes);
    } else {
        queuedOthers_[std::string(name)] = std::move(bytes);
    }
}

void SaveFiles::flush() {
    // A finished level is recorded in the main save before its record is emptied: a crash in between loses nothing.
    if (queuedMainSave_ && !held_) {
        // The queue is emptied before the write, so a failed write is not tried again until new
        // bytes are queued.
        noteWrite(kMainSaveName, replace(kMainSaveName, *std::exchange(queuedMainSave_, std::nullopt)));
    }
    // The map is taken out first: a listener of stoppedSaving that calls `write` fills a fresh
    // map, not the one being walked.
    for (const auto& [name, bytes] : std::exchange(queuedOthers_, {})) {
        noteWrite(name, replace(name, bytes));
    }
}

void SaveFiles::keepDamaged(std::string_view name) {
    constexpr std::size_t kLargestWorthKeeping = 16 * amf3::kMaxBytes;
    const Files::Path file = pathOf(name);
    const std::string kept = std::string(name) + ".damaged";
    logLine(file.string() + " holds no whole saved game");
    if (const Result<Bytes> bytes = files_.read(file, kLargestWorthKeeping)) {
        if (!bytes->empty()) {
            replace(kept, *bytes);
        }
    } else if (const Status moved = files_.moveAside(file, pathOf(kept)); !moved) {
        logLine(moved.error());
    }
}

void SaveFiles::removeLeftovers() {
    files_.removeLeftovers(files_.places().storage, ".conf");
}

void SaveFiles::releaseMainSave(bool replaced) {
    held_ = false;
    if (replaced) {
        queuedMainSave_.reset();
    }
}

bool SaveFiles::replace(std::string_view name, ByteView bytes) {
    const Status written = files_.replace(pathOf(name), bytes);
    if (!written) {
        logLine("not saved: " + written.error());
    }
    return static_cast<bool>(written);
}

void SaveFiles::noteWrite(std::string_view name, bool written) {
    if (written) {
        if (const auto found = failing_.find(name); found != failing_.end()) {
            failing_.erase(found);
        }
        return;
    }
    // Must be asked before the insertion. If two files fail in turn, only the first emits; both
    // must be written well before a failure emits again.
    const bool first = failing_.empty();
    failing_.emplace(name);
    if (first) {
        stoppedSaving.emit();
    }
}

} // namespace qm
