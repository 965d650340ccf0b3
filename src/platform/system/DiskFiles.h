#pragma once

#include "platform/EventQueue.h"
#include "platform/Files.h"
#include "platform/system/Disk.h"
#include "platform/system/Worker.h"

namespace qm {

/// Files on the real disk. Its destructor lets the work that was asked for finish.
class DiskFiles final : public Files {
public:
    DiskFiles(EventQueue& events, Places places) : events_(events), places_(std::move(places)) {}

    /// For tests: decides the fate of every write and copy asked for from now on. A copy asks on the worker's thread.
    void failWhen(WriteFault fault) { fault_ = std::move(fault); }

    /// Fixes the answer to `askPermission`, which otherwise is whether the backup's folder can be written.
    void setPermission(bool granted) { permission_ = granted; }

    const Places& places() const override { return places_; }
    bool exists(const Path& file) const override;
    Result<Bytes> read(const Path& file, std::size_t cap) const override { return readFile(file, cap); }
    Status replace(const Path& file, ByteView bytes) override { return replaceFile(file, bytes, fault_); }
    Status moveAside(const Path& file, const Path& to) override;
    void removeLeftovers(const Path& folder, std::string_view ending) override { removeTemporaries(folder, ending); }
    Request askPermission(std::function<void(bool)> answer) override;
    Request readAsync(const Path& file, std::size_t cap, std::function<void(Result<Bytes>)> done) override;
    Request replaceAsync(const Path& file, Bytes bytes, Done done) override;
    Request copyAsync(const Path& from, const Path& to, Done done) override;
    Request removeAsync(const Path& file, Done done) override;
    Mapped map(const Path& file, std::size_t cap) const override { return MappedFile::open(file, cap); }
    Request mapAsync(const Path& file, std::size_t cap, std::function<void(Mapped)> done) override;

private:
    template <class Outcome, class Job>
    Request start(std::function<void(Outcome)> done, Job job);

    EventQueue& events_;
    Places places_;
    WriteFault fault_;
    std::optional<bool> permission_;
    Worker worker_;
};

} // namespace qm
