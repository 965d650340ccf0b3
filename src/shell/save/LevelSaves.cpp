/*
 * Finds the file for a level's range and keeps the opened ranges in memory, so that storing one
 * level writes its whole range back with the others intact.
 */
#include "shell/save/LevelSaves.h"

#include "shell/LevelNumbers.h"
#include "shell/save/SaveFiles.h"

#include <array>

namespace qm {
namespace {

struct LevelSaveFile {
    int lastLevel;
    std::string_view name;
};

// In rising order, because `fileOf` takes the first entry that reaches the level: 20 goes to the
// first file, 21 to the second. The names are literals, so the views used as map keys stay valid.
constexpr std::array<LevelSaveFile, 5> kFiles{{
    {20, "File1to20.conf"},
    {40, "File21to40.conf"},
    {60, "File41to60.conf"},
    {80, "File61to80.conf"},
    {kLevelCount, "File81to101.conf"},
}};

std::optional<std::string_view> fileOf(int level) {
    for (const LevelSaveFile& file : kFiles) {
        if (level <= file.lastLevel) {
            return file.name;
        }
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<Record> LevelSaves::open(int level) {
    if (const auto file = fileOf(level)) {
        if (std::shared_ptr<Record> record = CreateFile(*file).get(levelKey(level)).asRecord()) {
            return record;
        }
    }
    return std::make_shared<Record>();
}

void LevelSaves::storeData1(int level, std::shared_ptr<Record> record) {
    const auto file = fileOf(level);
    if (!record || !file) {
        return;
    }
    // Written unread, the file would lose the other levels of its range.
    Record& range = Object.contains(*file) ? Object[*file] : CreateFile(*file);
    range.set(levelKey(level), std::move(record));
    files_.write(*file, range);
}

// Replaces the range held in memory, so a record handed to `storeData1` earlier is no longer part
// of it until it is stored again.
Record& LevelSaves::CreateFile(std::string_view name) {
    return Object[name] = files_.open(name).record.value_or(Record{});
}

} // namespace qm
