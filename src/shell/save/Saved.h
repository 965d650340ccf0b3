#pragma once

#include "shell/save/MainSave.h"

#include <algorithm>
#include <cmath>

namespace qm {

/// A field of the main save, declared once with its key, type and default:
///
///     Saved<int> totalGems{save, "totalGems", 0};
///
/// The field and the value stored under its key are separate. `set` and `edit` change only the field, `store` copies
/// it into `MainSave`, where the next write finds it, and `save` also writes. When the save is read, a key that is
/// missing or holds the wrong kind of value leaves the field as it is. A `Vital` field is checked before the save is
/// trusted, and when a damaged one is all there is, a number is brought within its bounds instead of wrapped.
///
/// `T` is `int`, `double`, `bool`, `std::string`, `List` or `Record`. For a numbered family use a `std::deque`.
template <class T>
class Saved final : public SavedField {
public:
    Saved(MainSave& save, std::string key, T initial = {}, Keeping keeping = Keeping::ReadBack)
        : SavedField(save, std::move(key), keeping), value_(std::move(initial)) {}
    Saved(MainSave& save, std::string key, T initial, Keeping keeping, Vital vital)
        : SavedField(save, std::move(key), keeping), value_(std::move(initial)), vital_(vital) {}

    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

    void set(T value) { value_ = std::move(value); }
    T& edit() { return value_; }

    using SavedField::store;
    void store(T value) {
        set(std::move(value));
        store();
    }

    using SavedField::save;
    void save(T value) {
        set(std::move(value));
        save();
    }

private:
    Value value() const override { return value_; }

    void take(const Value& stored) override {
        if constexpr (std::is_same_v<T, int>) {
            if (vital_) {
                const std::optional<double> number = stored.asNumber();
                if (number && !std::isnan(*number)) {
                    value_ = static_cast<int>(std::clamp(std::trunc(*number), vital_->least, vital_->most));
                }
                return;
            }
            takeIfAny(stored.asInt());
        } else if constexpr (std::is_same_v<T, double>) {
            takeIfAny(stored.asNumber());
        } else if constexpr (std::is_same_v<T, bool>) {
            takeIfAny(stored.asBool());
        } else if constexpr (std::is_same_v<T, std::string>) {
            takeIfAny(stored.asText());
        } else if constexpr (std::is_same_v<T, List>) {
            takeIfAny(stored.asList());
        } else {
            takeIfAny(stored.asRecord());
        }
    }

    bool fits(const Value& stored) const override {
        if (!vital_) {
            return true;
        }
        const auto& content = stored.content();
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
            const auto* number = std::get_if<double>(&content);
            const bool whole = std::is_same_v<T, double> || (number && *number == std::trunc(*number));
            return number && whole && *number >= vital_->least && *number <= vital_->most;
        } else if constexpr (std::is_same_v<T, bool>) {
            return std::holds_alternative<bool>(content);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::holds_alternative<std::string>(content);
        } else if constexpr (std::is_same_v<T, List>) {
            return stored.asList() != nullptr;
        } else {
            return stored.asRecord() != nullptr;
        }
    }

    void takeIfAny(const auto& converted) {
        if (converted) {
            value_ = *converted;
        }
    }

    T value_;
    std::optional<Vital> vital_;
};

} // namespace qm
