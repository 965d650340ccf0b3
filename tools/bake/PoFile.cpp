/*
 * Reads and writes translation files in the PO format. `PoReader` takes one trimmed line at a time
 * and collects an entry until a line after its `msgstr` shows that it is complete. `open_` records
 * which string is being read, and so decides both what a bare quoted line continues and when an
 * entry ends. The writer uses the same escape tables as the reader, so quoted strings survive a
 * round trip.
 */
#include "bake/PoFile.h"

#include "bake/Values.h"

#include <fmt/core.h>
#include <glib.h>

#include <sstream>
#include <utility>

namespace qm::bake {
namespace {

// Matched by position with `kEscaped`: the letter at an index is written after a backslash for the
// character at the same index there.
constexpr std::string_view kEscapeLetters = "\\\"nt";
constexpr std::string_view kEscaped = "\\\"\n\t";

std::string inQuotes(std::string_view text) {
    std::string written = "\"";
    for (const char c : text) {
        const std::size_t escape = kEscaped.find(c);
        written += escape == kEscaped.npos ? std::string{c} : std::string{'\\', kEscapeLetters[escape]};
    }
    return written + '"';
}

std::string unquoted(std::string_view written) {
    if (!written.starts_with('"') || !g_utf8_validate_len(written.data(), written.size(), nullptr)) {
        throw MarkupError("expected a quoted string in UTF-8");
    }
    std::string text;
    std::size_t at = 1;
    // Stops one short of the end, so that a backslash can always look at the next character.
    for (; at + 1 < written.size() && written[at] != '"'; ++at) {
        if (written[at] != '\\') {
            text += written[at];
        } else if (const std::size_t escape = kEscapeLetters.find(written[++at]); escape != kEscapeLetters.npos) {
            text += kEscaped[escape];
        } else {
            throw MarkupError("unknown escape in a string");
        }
    }
    // Just the closing quote may remain. `"a" b` leaves more than that, and `"a\"` leaves nothing
    // because its last quote was escaped; both are refused.
    if (written.substr(at) != "\"") {
        throw MarkupError("a string must end at its line's last quote");
    }
    return text;
}

class PoReader {
public:
    PoReader(const fs::path& file, Problems& problems) : file_(file), problems_(problems) {}

    void read(std::string_view line, int number) {
        // With no string open, a quoted line falls through and is refused below as an unknown
        // keyword.
        if (line.starts_with('"') && open_ != nullptr) {
            *open_ += unquoted(line);
            return;
        }
        // After a `msgstr`, even a blank line or a remark ends the entry, so remarks belong to the
        // entry that follows them.
        if (open_ == &entry_.translation) {
            endEntry();
        }
        const std::string_view keyword = line.substr(0, line.find_first_of(kSpaces));
        const std::string_view rest = trimmed(line.substr(keyword.size()));
        // Other kinds of comment, such as "#.", match no branch and are dropped.
        if (keyword == "#") {
            entry_.remarks.emplace_back(rest);
        } else if (keyword == "#,") {
            // Looks anywhere in the flags, so "#, c-format, fuzzy" counts too, and a later flag
            // line cannot clear it.
            entry_.fuzzy |= rest.find("fuzzy") != rest.npos;
        } else if (keyword == "msgctxt" || keyword == "msgid" || keyword == "msgstr") {
            open_ = keyword == "msgctxt" ? &entry_.phrase.context
                    : keyword == "msgid" ? &entry_.phrase.english
                                         : &entry_.translation;
            // Overwritten by each keyword, so a finished entry carries the line of its last one.
            entry_.line = number;
            *open_ = unquoted(rest);
        } else if (!line.empty() && !line.starts_with('#')) {
            throw MarkupError("expected msgctxt, msgid or msgstr");
        }
    }

    std::map<Phrase, PoEntry> finish() {
        // The last entry has no following line to end it.
        endEntry();
        return std::move(entries_);
    }

private:
    void endEntry() {
        // Starts a fresh entry even if this one is then dropped, so nothing leaks into the next.
        const PoEntry entry = std::exchange(entry_, {});
        open_ = nullptr;
        // The header has an empty `msgid` and is left out. Of two entries with the same phrase,
        // the first is kept and the second reported.
        if (!entry.phrase.english.empty() && !entries_.emplace(entry.phrase, entry).second) {
            problems_.add({file_, entry.line}, fmt::format("{} is listed twice", inQuotes(entry.phrase.english)));
        }
    }

    const fs::path& file_;
    Problems& problems_;
    std::map<Phrase, PoEntry> entries_;
    PoEntry entry_;
    std::string* open_ = nullptr; ///< The string that a bare quoted line continues.
};

} // namespace

std::map<Phrase, PoEntry> readPo(const fs::path& file, Problems& problems) {
    PoReader reader(file, problems);
    // A file that cannot be read counts as empty and yields no entries.
    std::istringstream lines(tryRead(file).value_or(""));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // The location is built before the lambda runs, so `read` sees the number already raised,
        // counting from 1.
        problems.guard({file, ++number}, [&] { reader.read(trimmed(line), number); });
    }
    return reader.finish();
}

std::string writePo(const std::vector<PoEntry>& entries, Language language) {
    std::string po = fmt::format(R"(msgid ""
msgstr ""
"Project-Id-Version: Quillmark\n"
"Language: {}\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
)",
                                 replaced(std::string(infoOf(language).tag), "-", "_"));
    // Keeps the order given. Remarks and guidance are written unescaped, so each must be a single
    // line.
    for (const PoEntry& entry : entries) {
        po += '\n';
        for (const std::string& remark : entry.remarks) {
            po += fmt::format("# {}\n", remark);
        }
        for (const std::string& line : entry.guidance) {
            po += fmt::format("#. {}\n", line);
        }
        po += entry.fuzzy ? "#, fuzzy\n" : "";
        // An empty context is left out, and reads back as empty.
        po += entry.phrase.context.empty() ? "" : fmt::format("msgctxt {}\n", inQuotes(entry.phrase.context));
        po += fmt::format("msgid {}\nmsgstr {}\n", inQuotes(entry.phrase.english), inQuotes(entry.translation));
    }
    return po;
}

} // namespace qm::bake
