/*
 * Cuts UTF-8 text after a number of whole characters, stopping early at an invalid or null byte; a
 * negative count gives nothing.
 */
#include "runtime/Utf8.h"

#include <glib.h>

namespace qm {

std::string firstCharacters(std::string_view text, int count) {
    const std::string whole(text);
    const gchar* validEnd = nullptr;
    g_utf8_validate(whole.c_str(), -1, &validEnd);
    const gchar* end = whole.c_str();
    for (; count > 0 && end < validEnd; --count) {
        end = g_utf8_next_char(end);
    }
    return {whole.c_str(), end};
}

} // namespace qm
