#pragma once

#include "runtime/Clip.h"

namespace qm {

/// Makes a click on the popup's child `button` hide the popup.
inline void closeOnClick(Clip& popup, std::string_view button) {
    popup[button].onClick([&popup] { popup.hide(); });
}

} // namespace qm
