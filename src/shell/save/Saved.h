#pragma once

#include "shell/save/MainSave.h"

namespace qm {

/// A field of the main save, declared once with its key, type and default:
///
///     Saved<int> totalGems{save, "totalGems", 0};
///
/// The field and the value stored under its key are separate. `set` and `edit` change only the field, `store` copies
/// it into `MainSave`, where the next write finds it, and `save` also writes. When the save is read, a key that is
/// missing or holds the wrong kind of value leaves the field as it is.
///
/// `T` is `int`, `double`, `bool`, `std::string`, `List` or `Record`. For a numbered family use a `std::deque`.
template <class T>
class Saved final : public SavedField {
public:
    Saved(MainSave& save, std::string key, T initial = {}, Keeping keeping = Keeping::ReadBack)
        : SavedField(save, std::move(key), keeping), value_(std::move(initial)) {}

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

    void takeIfAny(const auto& converted) {
        if (converted) {
            value_ = *converted;
        }
    }

    T value_;
};

} // namespace qm
