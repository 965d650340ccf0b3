#pragma once

namespace qm {

/// The frames of the shell's timeline, by number, with their labels in content/main/GameShell.svg.
enum class ShellFrame {
    Logo = 1,    ///< "brklogo"
    Declaration, ///< "declaration": the main save is read.
    Splash,      ///< No label of its own.
    Analytics,   ///< "ganalytics"
    Adverts,     ///< "admob"
    Promote,     ///< "promote"
    Viral,       ///< "viral"
    Services,    ///< "coremob": the bundles are loaded.
    Preloader,   ///< "preloader": tap to start.
    Title,       ///< "title1"
    Map,         ///< "gameselection1"
    Level,       ///< "game page"
    Story,       ///< "hintPPage"
    Intro,       ///< "Promo"
    News,        ///< "news"
    Profile,     ///< "profilepanel"
    Settings,    ///< "settingpanel"
    ShelfBounce, ///< "imageBg": left at once, so that the shelf is built afresh.
    Shelf,       ///< "TreasureBg"
    Missions,    ///< "achieve"
    Languages,   ///< "LangBg"
    Backup,      ///< "Backup"
};

} // namespace qm
