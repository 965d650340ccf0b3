#pragma once

#include <string>
#include <utility>
#include <variant>

namespace qm {

/// Why something did not work, as one line fit for standard error.
struct Failure {
    std::string reason;
};

/// A value, or the reason why there is none. Asking for the one that is absent throws.
template <class T>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    T& operator*() { return std::get<T>(outcome_); }
    const T& operator*() const { return std::get<T>(outcome_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const std::string& error() const { return std::get<Failure>(outcome_).reason; }

private:
    std::variant<T, Failure> outcome_;
};

/// The result of work that has no value: `return {};` is success.
using Status = Result<std::monostate>;

} // namespace qm
