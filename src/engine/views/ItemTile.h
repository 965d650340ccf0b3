#pragma once

#include "engine/LevelContext.h"
#include "engine/rules/Item.h"

namespace qm {

/// A slot or the item box: shared art around the level's picture of an item, with a stack's count.
class ItemTile {
public:
    ItemTile(const LevelContext& context, Clip& tile);

    Clip& clip() const { return *tile_; }
    /// The tile's own frame tells the item too; its picture may be another's. A count of 0 is not shown.
    void show(Item item, int count, Item picture = kNoItem) const;
    /// Swells the picture for a moment.
    void pulse() const;

private:
    void setNumber(int count) const;

    Clip* tile_;
    Clip* picture_;
};

} // namespace qm
