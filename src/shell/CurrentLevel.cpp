/*
 * Borrows the hosted level by pointer; end() clears it before emitting `ended`, so a repeated end
 * is silent.
 */
#include "shell/CurrentLevel.h"

#include "shell/save/LevelSaves.h"

namespace qm {

void CurrentLevel::begin(int number, RunningLevel& level) {
    number_ = number;
    level_ = &level;
}

void CurrentLevel::end() {
    if (std::exchange(level_, nullptr)) {
        ended.emit();
    }
}

void CurrentLevel::storeRecord() {
    saves_.storeData1(number_, level_->record());
}

} // namespace qm
