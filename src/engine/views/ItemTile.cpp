/*
 * Draws an item on a tile: its number picks the frame of the tile and, unless another picture is
 * given, of the picture clip inside, while the count fills the badge and its text.
 */
#include "engine/views/ItemTile.h"

namespace qm {

ItemTile::ItemTile(const LevelContext& context, Clip& tile)
    : tile_(&tile), picture_(&context.add("Item", tile["picture"])) {
    tile.setChildrenInput(false);
}

void ItemTile::show(Item item, int count, Item picture) const {
    tile_->gotoAndStop(item);
    picture_->gotoAndStop(picture == kNoItem ? item : picture);
    setNumber(count);
}

void ItemTile::setNumber(int count) const {
    tile_->child("countBadge").setVisible(count > 0);
    tile_->child("txt").setText(count > 0 ? std::to_string(count) : "");
}

void ItemTile::pulse() const {
    // Starts from the full swell each time, so a repeated pulse does not add to the one before.
    picture_->setScale(1.2, 1.2);
    picture_->scope().tween(*picture_, 0.1, {.scaleX = 1, .scaleY = 1});
}

} // namespace qm
