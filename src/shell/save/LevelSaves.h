#pragma once

#include "runtime/amf/Record.h"

namespace qm {

class SaveFiles;

/// The records of levels in progress, in five files that each hold a range of levels.
class LevelSaves {
public:
    explicit LevelSaves(SaveFiles& files) : files_(files) {}

    /// Reads the file of the level's range afresh, creating it empty when there is none, and gives the level's record.
    /// That is a new, empty one when the file lacks it or is damaged.
    std::shared_ptr<Record> open(int level);

    /// Makes that very record the level's, so that its later changes go along with every later write of the range,
    /// and writes the range's file at the end of the event. Does nothing without a record or above the last level.
    void storeData1(int level, std::shared_ptr<Record> record);

private:
    /// Reads a range's file afresh, creating it when there is none.
    Record& CreateFile(std::string_view name);

    SaveFiles& files_;
    std::map<std::string_view, Record> Object; ///< What each opened file holds, by its name.
};

} // namespace qm
