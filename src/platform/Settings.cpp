/*
 * Turns a TOML file into a `Settings` value, with the defaults standing wherever the file is
 * silent. `loadSettings` parses the file and hands the table to a `Reader`, which takes each known
 * key out of it, checks the value against a `TextKind` or `PathKind` and writes it to its field.
 * Whatever is still in the table after the last read is an unknown key, so `complaint` must be
 * asked for after all the reads. Only the first complaint is kept, and it makes the whole load
 * fail.
 */
#include "platform/Settings.h"

#include "platform/App.h"
#include "platform/Url.h"

#include <toml++/toml.h>

#include <algorithm>
#include <charconv>

namespace qm {
namespace {

/// A sort of text: how to know it, and what to call it in a complaint.
struct TextKind {
    bool (*fits)(std::string_view);
    const char* description;
};

/// Whether `authority` is a host and perhaps a port: "games.example", "127.0.0.1:8000", "[::1]:8000".
bool isHostAndPort(std::string_view authority) {
    // The first colon ends a plain host, but in "[::1]:8000" it lies inside the address, so a
    // bracketed host is measured by its "]" instead.
    std::size_t hostEnd = authority.find(':');
    if (authority.starts_with('[')) {
        hostEnd = authority.find(']');
        if (hostEnd == std::string_view::npos) {
            return false;
        }
        // Steps past the "]", so that the host keeps both brackets: in "[::1]:8000" this goes from
        // 4 to 5, where the colon is, and the port starts at 6.
        ++hostEnd;
        if (hostEnd < authority.size() && authority[hostEnd] != ':') {
            return false;
        }
    }
    const std::string_view host = authority.substr(0, hostEnd);
    if (host.empty() || host == "[]") {
        return false;
    }
    // True without a port: either no colon was found, which leaves `npos`, or the "]" was the last
    // character.
    if (hostEnd >= authority.size()) {
        return true;
    }
    const std::string_view port = authority.substr(hostEnd + 1);
    int number = 0;
    // `from_chars` stops at the first character that is no digit, so "80x" is caught by comparing
    // `end`. An empty port, as in "host:", gives an error, and 70000 parses but falls outside the
    // range.
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    return error == std::errc() && end == port.data() + port.size() && number >= 1 && number <= 65535;
}

bool isServer(std::string_view text) {
    if (!isWebUrl(text)) {
        return false;
    }
    // `isWebUrl` has found a scheme, so "//" is there. Even a lone trailing slash stays in
    // `authority` and is refused below.
    const std::string_view authority = text.substr(text.find("//") + 2);
    return authority.find_first_of("/?#@") == std::string_view::npos && isHostAndPort(authority);
}

bool isMailAddress(std::string_view text) {
    // The refused characters have a meaning of their own in a `mailto` link, such as starting a
    // header field or separating recipients. `isOpenableUrl` then rules out spaces and control
    // characters.
    return std::ranges::count(text, '@') == 1 && text.find_first_of("?&,#%") == std::string_view::npos &&
           isOpenableUrl("mailto:" + std::string(text));
}

constexpr TextKind kServer{isServer, "an https or http scheme, host and port, with no path or trailing slash"};
// An empty text fits too, so a file can blank out a default link; a server or a mail address
// cannot be blanked this way.
constexpr TextKind kLink{[](std::string_view text) { return text.empty() || isWebUrl(text); }, "an https or http link"};
constexpr TextKind kMail{isMailAddress, "a mail address"};
constexpr TextKind kText{[](std::string_view) { return true; }, "a text in quotes"};
constexpr TextKind kKey{[](std::string_view text) { return keyOfHex(text).has_value(); }, "64 hexadecimal digits"};

/// A sort of path.
struct PathKind {
    bool (*isThere)(const std::filesystem::path&, std::error_code&);
    const char* description;
};

constexpr PathKind kFile{[](const std::filesystem::path& path, std::error_code& error) {
                             return std::filesystem::is_regular_file(path, error);
                         },
                         "a file"};
constexpr PathKind kFolder{[](const std::filesystem::path& path, std::error_code& error) {
                               return std::filesystem::is_directory(path, error);
                           },
                           "a folder"};
/// The game makes it if it must.
constexpr PathKind kFolderToBe{[](const std::filesystem::path&, std::error_code&) { return true; }, "a folder"};

/// Takes settings out of a table. The first unfit value, or any key left over, is its complaint.
class Reader {
public:
    Reader(toml::table table, std::filesystem::path file) : table_(std::move(table)), file_(std::move(file)) {}

    void read(std::string_view key, std::string& value, TextKind kind) {
        take(key, kind.description, [&](const toml::node& node) { return readText(node, value, kind); });
    }

    void read(std::string_view key, std::span<std::string> values, TextKind kind) {
        // `std::equal` with both ends given fails on lists of different lengths. Its predicate
        // also copies each text into its place as it goes.
        const std::string wanted = "a list of " + std::to_string(values.size()) + ", each " + kind.description;
        take(key, wanted, [&](const toml::node& node) {
            const toml::array* list = node.as_array();
            return list && std::equal(list->begin(), list->end(), values.begin(), values.end(),
                                      [&](const toml::node& one, std::string& to) { return readText(one, to, kind); });
        });
    }

    void read(std::string_view key, bool& value) {
        take(key, "true or false", [&](const toml::node& node) {
            // The type is tested apart from the value, so a number such as 1 is refused even if
            // the library would convert it.
            value = node.value_or(value);
            return node.is_boolean();
        });
    }

    /// A path from the file's folder.
    void read(std::string_view key, std::filesystem::path& value, const PathKind& kind) {
        const toml::node* node = table_.get(key);
        // Noted before the text is read, because `take` erases the key and the node with it.
        const std::size_t line = node ? node->source().begin.line : 0;
        std::string text;
        read(key, text, kText);
        // Empty when the key is absent, its value is not a text, or the text is "". The path keeps
        // its default in each case.
        if (text.empty()) {
            return;
        }
        // For a file in /etc/game, "levels" becomes /etc/game/levels, while an absolute path
        // replaces the folder altogether.
        value = std::filesystem::absolute(file_).parent_path() / text;
        if (std::error_code ignored; !kind.isThere(value, ignored)) {
            complain(line, std::string(key) + " must name " + kind.description + " that exists, and " + value.string() +
                               " is none");
        }
    }

    void read(std::string_view key, std::optional<PublicKey>& value) {
        std::string hex;
        read(key, hex, kKey);
        // Unlike the other reads, this one overwrites the value even when the key is absent: `hex`
        // is then empty and the key becomes nothing.
        value = keyOfHex(hex);
    }

    std::optional<Failure> complaint() {
        // The table is sorted by key, so the one named is the first in the alphabet, not the first
        // in the file.
        if (!table_.empty()) {
            complain(table_.cbegin()->second, "there is no setting " + std::string(table_.cbegin()->first.str()));
        }
        return complaint_;
    }

private:
    static bool readText(const toml::node& node, std::string& value, TextKind kind) {
        // Written before the check, so an unfit text does reach the setting. That does no harm as
        // long as a complaint discards the settings.
        value = node.value_or(std::string());
        return node.is_string() && kind.fits(value);
    }

    // An absent key never reaches `accept`, which is how defaults survive. The erasing comes last
    // because both `accept` and `complain` still use the node.
    void take(std::string_view key, const std::string& wanted, const auto& accept) {
        if (const toml::node* node = table_.get(key)) {
            if (!accept(*node)) {
                complain(*node, std::string(key) + " must be " + wanted);
            }
            table_.erase(key);
        }
    }

    void complain(const toml::node& node, const std::string& what) { complain(node.source().begin.line, what); }

    void complain(std::size_t line, const std::string& what) {
        if (!complaint_) {
            // Reads like "settings.toml:12: adverts must be true or false".
            complaint_ = Failure{file_.string() + ":" + std::to_string(line) + ": " + what};
        }
    }

    toml::table table_;
    std::filesystem::path file_;
    std::optional<Failure> complaint_;
};

} // namespace

std::string Settings::storePage() const {
    return storeDetails + "air." + std::string(appDescriptor().id);
}

Result<Settings> loadSettings(const std::filesystem::path& file) {
    if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored)) {
        return Failure{file.string() + ": there is no such settings file"};
    }
    toml::table table;
    try {
        table = toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        return Failure{file.string() + ":" + std::to_string(error.source().begin.line) + ": " + error.what()};
    }

    Settings settings;
    Reader reader(std::move(table), file);
    // The order of these reads decides which of several unfit values is reported, wherever they
    // stand in the file.
    reader.read("asset_server", settings.assetServer, kServer);
    reader.read("promotion_server", settings.promotionServer, kServer);
    reader.read("walkthrough_server", settings.walkthroughServer, kServer);
    reader.read("social_server", settings.socialServer, kServer);
    reader.read("publisher_key", settings.publisherKey);
    reader.read("ca_file", settings.caFile, kFile);
    reader.read("store_details", settings.storeDetails, kLink);
    reader.read("store_search", settings.storeSearch, kLink);
    reader.read("follow_page", settings.followPage, kLink);
    reader.read("fallback_promotion", settings.fallbackPromotion, kLink);
    reader.read("completion_games", settings.completionGames, kLink);
    reader.read("map_games", settings.mapGames, kLink);
    reader.read("support_address", settings.supportAddress, kMail);
    reader.read("support_copies", settings.supportCopies, kMail);
    reader.read("adverts", settings.adverts);
    reader.read("advert_app_id", settings.advertAppId, kText);
    reader.read("advert_rewarded_unit", settings.advertRewardedUnit, kText);
    reader.read("shared_storage", settings.sharedStorage, kFolderToBe);
    reader.read("packaged_levels", settings.packagedLevels, kFolder);
    if (std::optional<Failure> complaint = reader.complaint()) {
        return *complaint;
    }
    return settings;
}

} // namespace qm
