#pragma once

#include "runtime/ClipRef.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class Bundle;
class Stage;
struct Timeline;

/// Runs once for each new clip of a class: after its first frame's children exist and have been set up, and before
/// any frame script. A placed clip has its name and its parent by then; one made by `getClass` has no parent yet.
using ClassSetUp = std::function<void(Clip&)>;

/// The encoded bytes of a sound class, valid while `bundle` is held.
struct SoundData {
    std::shared_ptr<const Bundle> bundle;
    std::string_view bytes;
};

/// The part of a `Library` that its clips keep alive, since they make children from it.
class ClassSpace : public std::enable_shared_from_this<ClassSpace> {
public:
    /// Builds a clip on which nothing has run yet; null when nothing defines the class.
    ClipPtr instantiate(Stage& stage, std::string_view className) const;
    ClipPtr create(Stage& stage, std::string_view className, std::string name) const;
    const ClassSetUp* setUpOf(std::string_view className) const;

    std::vector<std::shared_ptr<const Bundle>> bundles;
    std::map<std::string, ClassSetUp, std::less<>> setUps;
    std::shared_ptr<const ClassSpace> fallback;
};

/// One space of class names: the bundles loaded into it, and the behaviour that code gives their classes.
class Library {
public:
    /// Classes that this library lacks are looked up in `fallback`, and keep the behaviour they have there.
    explicit Library(Stage& stage, const Library* fallback = nullptr);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    Stage& stage() const { return stage_; }

    /// Of two classes with one name, the one added first wins.
    void add(std::shared_ptr<const Bundle> bundle);

    /// Gives a class its behaviour, before or after its bundle is added. It ends with the library.
    void define(std::string className, ClassSetUp setUp);

    bool has(std::string_view className) const;

    /// A new clip that has run its first frame, called `name` or else after its class.
    /// Raises `ScriptError` when nothing defines the class.
    ClipPtr getClass(std::string_view className, std::string name = {}) const;

    std::optional<SoundData> sound(std::string_view className) const;

private:
    Stage& stage_;
    std::shared_ptr<ClassSpace> space_;
};

} // namespace qm
