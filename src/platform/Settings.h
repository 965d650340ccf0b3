#pragma once

#include "platform/Result.h"
#include "platform/Signature.h"

#include <array>
#include <filesystem>

namespace qm {

/// Every host, address, identifier, key and folder that a publisher may choose; docs/settings.md describes the file.
struct Settings {
    // Servers: scheme, host and port, with no trailing slash.
    std::string assetServer = "https://assets.quillmark.example";
    std::string promotionServer = "https://promotion.quillmark.example";
    std::string walkthroughServer = "https://walkthroughs.quillmark.example";
    std::string socialServer = "https://social.example"; ///< Has the share page.

    std::optional<PublicKey> publisherKey; ///< Without it every downloaded bundle is refused.
    std::filesystem::path caFile;          ///< Trusted in place of the system's authorities.

    /// The store's details page, up to where a package's identifier follows.
    std::string storeDetails = "https://store.example/apps/details?id=";
    /// The store's list of the maker's games.
    std::string storeSearch = "https://store.example/search?q=BRK";
    /// The maker's page on the social network.
    std::string followPage = "https://social.example/BRK";
    /// What the new-release button offers while no promotion is loaded.
    std::string fallbackPromotion = "https://store.example/apps/details?id=air.com.BRK.Lanternfall";
    /// Store pages of other games, on the completion screen and on the level map's strip.
    std::array<std::string, 4> completionGames = {
        "https://store.example/apps/details?id=air.com.BRK.Lanternfall",
        "https://store.example/apps/details?id=air.com.BRK.Tidewrack",
        "https://store.example/apps/details?id=air.com.BRK.Cogwarden",
        "https://store.example/apps/details?id=air.com.BRK.Frosthollow",
    };
    std::array<std::string, 4> mapGames = completionGames;

    std::string supportAddress = "support@quillmark.example";
    std::array<std::string, 3> supportCopies = {"help@quillmark.example", "feedback@quillmark.example",
                                                "team@quillmark.example"};

    bool adverts = true;
    std::string advertAppId = "quillmark";
    std::string advertRewardedUnit = "quillmark-rewarded";

    // Empty folders leave the choice to the platform; the game reads the outcome in `Files::places`.
    std::filesystem::path sharedStorage;
    std::filesystem::path packagedLevels;

    /// The game's own store page.
    std::string storePage() const;
};

/// The defaults, changed by what a TOML file says. Relative paths in it start at its folder. Fails with one line on a
/// file that is unreadable or malformed, or has an unknown key or an unfit value.
Result<Settings> loadSettings(const std::filesystem::path& file);

} // namespace qm
