#pragma once

#include "engine/Play.h"

namespace qm {

/// A room, a close-up or a view of an item. Its art is the level's class of the same name as its label.
struct SceneEntry {
    enum class Kind {
        Room,
        CloseUp,
        InnerView, ///< Opened from the inventory, and closed by its `closeBtn`.
        Passing,   ///< Shown for a moment on the way to another.
    };

    Kind kind = Kind::Room;
    std::string label;
    std::string backFrame;     ///< Where a close-up's `downbtn` leads.
    std::vector<Effect> props; ///< Run in this order at every entry, until one of them leaves the scene.

    /// A saved game continues in the last such scene that was entered.
    bool resumable() const { return kind == Kind::Room || kind == Kind::CloseUp; }
};

struct BackTo {
    std::string label;
};

inline BackTo backTo(std::string label) {
    return {std::move(label)};
}

template <class... Props>
SceneEntry room(std::string label, Props... props) {
    return {SceneEntry::Kind::Room, std::move(label), {}, {Effect(std::move(props))...}};
}

template <class... Props>
SceneEntry closeUp(std::string label, BackTo back, Props... props) {
    return {SceneEntry::Kind::CloseUp, std::move(label), std::move(back.label), {Effect(std::move(props))...}};
}

template <class... Props>
SceneEntry innerView(std::string label, Props... props) {
    return {SceneEntry::Kind::InnerView, std::move(label), {}, {Effect(std::move(props))...}};
}

template <class... Props>
SceneEntry passingView(std::string label, Props... props) {
    return {SceneEntry::Kind::Passing, std::move(label), {}, {Effect(std::move(props))...}};
}

/// An item whose slot opens an inner view.
struct Inspectable {
    Item item = kNoItem;
    std::string view;
    bool selectable = false; ///< Tapped inside an inner view, it stays selected like any other item.
};

/// An item that, while a condition holds, looks like another in its slot and in the item box: a part fitted to it in
/// its view, before the whole is taken from there.
struct ItemLook {
    Item item = kNoItem;
    When when;
    Item looksLike = kNoItem;
};

/// A level, whole. It is made afresh for every load.
struct LevelTable {
    int number = 0;   ///< Names the solution pages of its puzzles.
    Item LastFNo = 0; ///< The frame of `Item` that shows nothing, one past the last item.
    /// Items that gather in one slot. The first is counted under "Gobj1", the second under "Gobj2".
    std::vector<Item> stackable;
    std::vector<Inspectable> inspectable;
    std::vector<ItemLook> looks;
    /// Flags that a new game keeps for as long as the level is loaded, without saving them.
    std::vector<Flag> keptFlags;
    bool playButtonsClick = false;   ///< The start screen's new-game buttons play the click.
    bool listsRepeatedHints = false; ///< "arrShownHint" grows at every showing of a hint, not only at the first.

    std::vector<Effect> innerWindowFunc; ///< The inventory is built, and no scene has been entered yet.
    std::vector<Effect> afterPickUp;     ///< An item has landed and input is free again.
    std::vector<Effect> onViewClosed;    ///< Any inner view's `closeBtn` was tapped.
    std::vector<Flag> setAtEnd;          ///< Once the end screen has emptied the saved game.

    /// A new game starts in "main1".
    std::vector<SceneEntry> scenes;

    /// Null for a label that the level lacks.
    const SceneEntry* findScene(std::string_view label) const {
        const auto found = std::ranges::find(scenes, label, &SceneEntry::label);
        return found == scenes.end() ? nullptr : &*found;
    }
};

} // namespace qm
