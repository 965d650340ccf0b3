/*
 * Converts between the gapless shelf in memory and the separate lists and flags of the save. The
 * lists carry a filler at index 0, so that a place is its own index, while treaOpen counts from 0.
 * save() relies on read() to learn what was stored before.
 */
#include "rewards/treasure/SavedShelf.h"

#include <algorithm>

namespace qm {

SavedShelf::SavedShelf(MainSave& save) : save_(save) {
    for (int place = 1; place <= Shelf::kUnlockingPlaces; ++place) {
        treaOpen.emplace_back(save, numberedKey("treaOpen", place), false);
    }
}

Shelf SavedShelf::read() const {
    Shelf shelf;
    for (int place = 1; place <= Shelf::kPlaces; ++place) {
        if (intAt(*Arr, place) != 1) {
            continue;
        }
        const int kind = intAt(*FArr, place);
        // A kind outside 1 to 24 is replaced by the number of the place.
        shelf.add(kind >= 1 && kind <= Shelf::kPlaces ? kind : place);
        if (place <= Shelf::kUnlockingPlaces && *treaOpen[place - 1]) {
            shelf.boxes.back().lock = Shelf::Lock::Ready;
        } else if (*Treatime && intAt(*GArr, 1) == place) {
            // Gaps close while reading, so saved places 1 and 3 become 1 and 2, and the timer must
            // follow to the new place.
            shelf.startUnlocking(shelf.size());
        }
    }
    return shelf;
}

void SavedShelf::save(const Shelf& shelf) {
    // Must run before the first store, as it compares the old shelf with the new: 3 boxes before
    // and 2 now mean 1 opened. A gain counts as 0.
    const int justOpened = std::max(0, read().size() - shelf.size());
    // The clamp leaves room for the addition, so the sum never passes 24.
    h.store(std::clamp(*h, 0, Shelf::kPlaces - justOpened) + justOpened);
    TotalBox.store(Shelf::kPlaces - *h);

    List held{""};
    List kinds{""};
    for (int place = 1; place <= Shelf::kPlaces; ++place) {
        const std::optional<Shelf::Box> box = shelf.at(place);
        // With 3 boxes opened and 2 held, empty place 3 gets kind 6, the sixth to be won.
        kinds.emplace_back(box ? box->kind : std::min(place + *h, Shelf::kPlaces));
        if (box) {
            held.emplace_back(1);
        }
        if (place <= Shelf::kUnlockingPlaces) {
            treaOpen[place - 1].store(box && box->lock == Shelf::Lock::Ready);
        }
    }
    Arr.store(std::move(held));
    FArr.store(std::move(kinds));

    const int timed = shelf.unlockingPlace();
    Treatime.store(timed != 0);
    GArr.save({"", timed, timed != 0 ? shelf.at(timed)->kind : intAt(*GArr, 2)});
}

} // namespace qm
