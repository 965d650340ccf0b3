/*
 * Turns what the driver, the stage and the save file hold into JSON. The `jsonOf` overloads
 * convert single values and call each other for nested lists and records; `stateOf`, `clipsOf` and
 * `mainSaveOf` build their answers with them, and `lineOf` makes text of the result.
 */
#include "drive/Reports.h"

#include "drive/Finger.h"
#include "drive/Legibility.h"
#include "platform/system/DiskFiles.h"
#include "runtime/TextField.h"
#include "runtime/amf/Amf3.h"

#include <nlohmann/json.hpp>

namespace qm {
namespace {

/// A whole number is written without a point.
Json jsonOf(double number) {
    // Below 2 to the power of 53 the conversion to an integer loses nothing: 3.0 becomes 3 and 2.5
    // stays. Infinity and NaN fail the first test and remain doubles.
    const bool whole = std::abs(number) < 0x1p53 && number == std::trunc(number);
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

// Needed ahead of its body, since a list may hold records and a record may hold lists.
Json jsonOf(const Record& record);

Json jsonOf(const Value& value) {
    const Value::Content& content = value.content();
    if (const List* list = value.asList()) {
        Json items = Json::array();
        for (const Value& item : *list) {
            items.push_back(jsonOf(item));
        }
        return items;
    }
    if (const auto record = value.asRecord()) {
        return jsonOf(*record);
    }
    if (const auto* flag = std::get_if<bool>(&content)) {
        return *flag;
    }
    if (const auto* number = std::get_if<double>(&content)) {
        return jsonOf(*number);
    }
    if (const auto* text = std::get_if<std::string>(&content)) {
        return *text;
    }
    // Content of any other kind becomes null.
    return nullptr;
}

Json jsonOf(const Record& record) {
    Json members = Json::object();
    for (const auto& [key, value] : record) {
        members[key] = jsonOf(value);
    }
    return members;
}

Json jsonOf(const LevelReport& level) {
    return {{"number", level.number},     {"scene", level.scene},
            {"locked", level.locked},     {"items", level.items},
            {"selected", level.selected}, {"record", level.record ? jsonOf(*level.record) : Json::object()}};
}

Json jsonOf(const Rect& box) {
    Json numbers = Json::array();
    for (const double number : {box.x, box.y, box.width, box.height}) {
        // Keeps two decimals: 12.3456 becomes 12.35, and 12.001 becomes a plain 12.
        numbers.push_back(jsonOf(std::round(number * 100) / 100));
    }
    return numbers;
}

} // namespace

Json stateOf(Driver& driver) {
    const GameReport game = driver.report();
    return {{"screen", game.screen},
            {"ended", driver.ended()},
            {"coins", game.coins},
            {"gems", game.gems},
            {"links", driver.outbox().links},
            {"shared", driver.outbox().shared},
            {"sounds", driver.outbox().sounds},
            {"loops", driver.loops()},
            {"level", game.level ? jsonOf(*game.level) : Json()}};
}

Json clipsOf(const Stage& stage) {
    // One finger serves all the clips, so that those lying over each other share its remembered
    // hit tests.
    Finger finger(stage);
    std::map<const Clip*, bool> tappable;
    Json entries = Json::array();
    for (const Clip* clip : showingClips(stage)) {
        // A text without a name has the path of the clip around it, and a tap on that path is what counts.
        const bool named = !clip->name().empty();
        // Parents come first in the list, so the parent's answer is already in the map. Unnamed
        // clips get an entry even when they are left out of the report, which lets the answer pass
        // down through several of them. With no named clip above, the map's default of false
        // stands.
        tappable[clip] = named ? finger.reach(*clip).has_value() : tappable[clip->parent()];
        if (!named && !clip->textField()) {
            continue;
        }
        Json entry = {
            {"path", clip->path()},          {"class", clip->className()},         {"frame", clip->currentFrame()},
            {"label", clip->currentLabel()}, {"box", jsonOf(clip->stageBounds())}, {"tappable", tappable[clip]}};
        if (const TextField* field = clip->textField()) {
            entry["text"] = field->text();
            entry["overflow"] = field->overflows();
            entry["size"] = jsonOf(std::round(drawnSize(*clip) * 100) / 100);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

Json mainSaveOf(const Driver& driver) {
    const Places& places = driver.files().places();
    // The main file is looked for in `storage` under the file name of the backup.
    const Result<Bytes> bytes = readFile(places.storage / places.backup.filename(), amf3::kMaxBytes);
    const std::optional<Record> record = bytes ? amf3::decode(textOf(*bytes)) : std::nullopt;
    return record ? jsonOf(*record) : Json();
}

std::string lineOf(const Json& json) {
    // Without indentation everything stays on one line, and line breaks inside texts are escaped.
    // `replace` puts a substitute character where bytes are not valid UTF-8; the library's default
    // would throw there.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace qm
