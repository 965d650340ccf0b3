#pragma once

#include "rewards/treasure/Shelf.h"
#include "shell/save/Saved.h"

#include <deque>

namespace qm {

/// The shelf as the main save holds it, spread over keys that a damaged file may leave at odds with each other.
class SavedShelf {
public:
    explicit SavedShelf(MainSave& save);

    /// Always a sound shelf, with every box that the save has. A mark or a timer that fits no box is left out.
    Shelf read() const;
    /// Stores all the keys together and writes the main save.
    void save(const Shelf& shelf);

private:
    MainSave& save_;
    Saved<List> Arr{save_, "Arr", List{""}};        ///< 1 for each place that holds a box.
    Saved<List> FArr{save_, "FArr"};                ///< The kind on each place, and then the kinds still to be won.
    Saved<List> GArr{save_, "GArr", {"", 0, 0}};    ///< The place and the kind of the box being unlocked.
    Saved<bool> Treatime{save_, "Treatime", false}; ///< A box is being unlocked.
    std::deque<Saved<bool>> treaOpen;               ///< The box on that unlocking place is ready.
    Saved<int> h{save_, "h", 0};                    ///< How many boxes have been opened.
    Saved<int> TotalBox{save_, "TotalBox", Shelf::kPlaces}; ///< The places less those boxes.
};

} // namespace qm
