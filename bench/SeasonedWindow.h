#pragma once

#include "app/MakeGame.h"
#include "drive/Interpreter.h"
#include "runtime/amf/Amf3.h"
#include "support/MirroredWindow.h"
#include "support/Playthrough.h"

// What the benchmarks of the real window share.

namespace qm::test {

/// The real game in a window, for a player past every introduction, beside the same game in the driver.
class SeasonedWindow {
public:
    explicit SeasonedWindow(int windowWidth = 1600, int windowHeight = 960) : screen_(windowWidth, windowHeight) {
        for (const std::filesystem::path& save :
             {home_ / "storage/QuillmarkHD.conf", realHome_ / ".local/share/quillmark/QuillmarkHD.conf"}) {
            writeContent(save, amf3::encode(seasonedPlayer()));
        }
        window_.launch();
    }

    void play(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            window_.step(line);
        }
    }

    Process& game() { return window_.game(); }

private:
    const VirtualScreen screen_;
    const TempFolder home_;
    const TempFolder realHome_;
    Driver driver_{{.home = home_.path()}, makeGame};
    Interpreter interpreter_{driver_, QUILLMARK_SOURCE_DIR "/tests/scripts"};
    MirroredWindow window_{screen_, realHome_.path(), [this]() -> Driver& { return driver_; },
                           [this](std::string_view line) { interpreter_.play(line); }};
};

using Lines = std::vector<std::string>;

inline const Lines kToTapToStart{"until screen preloader"};
inline const Lines kToTitle{"tap TitleBtn"};
inline const Lines kToTownMap{"tap start_mc", "tap cntrlRoom", "tap map1", "tap s1"};
inline const Lines kBackToTownMap{"tap settings_btn", "tap home_btn", "until level null"};

/// From the town map into the first room of a level, past its start screen and any story.
inline Lines intoFirstRoom(int level) {
    Lines lines{"tap a" + std::to_string(level), "until level.scene start", "tap playbtn1"};
    if (level == 1) {
        lines.emplace_back("tap skipee");
    }
    lines.emplace_back("until level.scene main1");
    return lines;
}

inline Lines joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace qm::test
