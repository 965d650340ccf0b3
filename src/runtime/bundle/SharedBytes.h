#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qm {

/// Bytes that may lie inside a larger block, such as the bundle file that they came in, and keep all of it alive.
/// A loaded bundle's pictures share its file in this way, so that loading holds each picture once, not twice.
class SharedBytes {
public:
    SharedBytes() = default;
    SharedBytes(std::string bytes) : SharedBytes(std::make_shared<const std::string>(std::move(bytes))) {}
    SharedBytes(const char* bytes) : SharedBytes(std::string(bytes)) {}
    SharedBytes(std::shared_ptr<const void> block, std::string_view bytes) : block_(std::move(block)), bytes_(bytes) {}

    std::string_view view() const { return bytes_; }
    operator std::string_view() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    std::string substr(std::size_t from, std::size_t count = std::string_view::npos) const {
        return std::string(bytes_.substr(from, count));
    }

    friend bool operator==(const SharedBytes& a, const SharedBytes& b) { return a.bytes_ == b.bytes_; }

private:
    explicit SharedBytes(std::shared_ptr<const std::string> owned) : block_(owned), bytes_(*owned) {}

    std::shared_ptr<const void> block_;
    std::string_view bytes_;
};

} // namespace qm
