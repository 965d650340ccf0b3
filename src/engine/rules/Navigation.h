#pragma once

#include <string_view>

namespace qm {

inline constexpr std::string_view kFirstRoom = "main1";
inline constexpr std::string_view kEndScreen = "cong";
inline constexpr std::string_view kBackButton = "downbtn";
inline constexpr std::string_view kCloseButton = "closeBtn";

/// Whether a tap on a clip of this name leads to the label of the same name.
constexpr bool namesScene(std::string_view name) {
    const bool room = name.size() == 5 && name.starts_with("main") && name[4] >= '1' && name[4] <= '6';
    return room || name == "main" || name == kEndScreen || name.find("zoom") != std::string_view::npos;
}

} // namespace qm
