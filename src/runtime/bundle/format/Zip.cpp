#include "runtime/bundle/format/Zip.h"

#include "runtime/bundle/format/BadBundle.h"

#include <zip.h>
#include <zlib.h>

#include <ctime>
#include <memory>

namespace qm {
namespace {

constexpr zip_int64_t kMaxEntries = 20'000;

struct Release {
    void operator()(zip_t* archive) const { zip_discard(archive); }
    void operator()(zip_source_t* source) const { zip_source_free(source); }
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

template <typename Handle>
using Held = std::unique_ptr<Handle, Release>;

Held<zip_source_t> sourceOf(std::string_view bytes) {
    Held<zip_source_t> source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    if (!source) {
        throw std::bad_alloc();
    }
    return source;
}

/// The archive takes a share of `source`.
Held<zip_t> open(zip_source_t* source, int flags) {
    Held<zip_t> archive(zip_open_from_source(source, flags, nullptr));
    require(archive != nullptr, "it is not a whole zip archive");
    zip_source_keep(source);
    return archive;
}

/// Zip keeps local time, so only a date made in local time is stored alike everywhere.
std::time_t fixedDate() {
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

void add(zip_t* archive, const std::string& name, std::string_view bytes) {
    const zip_int64_t added = zip_file_add(archive, name.c_str(), sourceOf(bytes).release(), ZIP_FL_ENC_UTF_8);
    require(added >= 0, "an entry cannot be added");
    const auto index = static_cast<zip_uint64_t>(added);
    const bool squeezed = name.ends_with(".jpg") || name.ends_with(".png") || name.ends_with(".ogg");
    zip_set_file_compression(archive, index, squeezed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6);
    zip_file_set_mtime(archive, index, fixedDate(), 0);
}

std::uint32_t numberAt(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t index = length; index-- > 0;) {
        number = number << 8 | static_cast<std::uint8_t>(bytes[at + index]);
    }
    return number;
}

/// Where the data of each entry stored without compression lies, read from the archive's own directory. What does
/// not add up is left out, for libzip to judge.
std::map<std::string, std::string_view, std::less<>> storedData(std::string_view archive) {
    constexpr std::size_t kEndSize = 22;
    constexpr std::size_t kDirectorySize = 46;
    constexpr std::size_t kLocalSize = 30;
    std::map<std::string, std::string_view, std::less<>> stored;
    const std::size_t end = archive.size() >= kEndSize ? archive.rfind("PK\5\6") : std::string_view::npos;
    if (end == std::string_view::npos || archive.size() - end < kEndSize) {
        return stored;
    }
    std::size_t at = numberAt(archive, end + 16, 4);
    for (std::uint32_t count = numberAt(archive, end + 10, 2); count > 0; --count) {
        if (at + kDirectorySize > end || archive.substr(at, 4) != "PK\1\2") {
            return stored;
        }
        const std::uint32_t method = numberAt(archive, at + 10, 2);
        const std::uint32_t size = numberAt(archive, at + 20, 4);
        const std::uint32_t nameLength = numberAt(archive, at + 28, 2);
        const std::size_t local = numberAt(archive, at + 42, 4);
        const std::string_view name = archive.substr(at + kDirectorySize, nameLength);
        at += kDirectorySize + nameLength + numberAt(archive, at + 30, 2) + numberAt(archive, at + 32, 2);
        if (method == ZIP_CM_STORE && local + kLocalSize <= end && archive.substr(local, 4) == "PK\3\4") {
            const std::size_t data =
                local + kLocalSize + numberAt(archive, local + 26, 2) + numberAt(archive, local + 28, 2);
            if (data <= end && size <= end - data) {
                stored.emplace(name, archive.substr(data, size));
            }
        }
    }
    return stored;
}

} // namespace

std::string zip(const ZipEntries& entries) {
    const Held<zip_source_t> output = sourceOf({});
    Held<zip_t> archive = open(output.get(), ZIP_TRUNCATE);
    for (const auto& [name, bytes] : entries) {
        add(archive.get(), name, bytes);
    }
    require(zip_close(archive.get()) == 0, "the archive cannot be written");
    static_cast<void>(archive.release());

    zip_stat_t written;
    require(zip_source_stat(output.get(), &written) == 0 && zip_source_open(output.get()) == 0, "the archive is lost");
    std::string bytes(written.size, '\0');
    zip_source_read(output.get(), bytes.data(), bytes.size());
    zip_source_close(output.get());
    return bytes;
}

ZipEntries unzip(std::string_view archive, std::size_t cap) {
    ZipEntries copies;
    for (auto& [name, bytes] : unzip(archive, cap, nullptr)) {
        copies.emplace(name, bytes.view());
    }
    return copies;
}

SharedZipEntries unzip(std::string_view bytes, std::size_t cap, const std::shared_ptr<const void>& block) {
    const Held<zip_t> archive = open(sourceOf(bytes).get(), ZIP_RDONLY);
    const auto stored = block ? storedData(bytes) : decltype(storedData(bytes)){};
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    require(count <= kMaxEntries, "it has too many entries");
    SharedZipEntries entries;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stated;
        require(zip_stat_index(archive.get(), index, 0, &stated) == 0, "an entry is damaged");
        require(stated.size <= cap, "it unpacks to too much");
        cap -= stated.size;

        if (const auto found = stored.find(std::string_view(stated.name));
            found != stored.end() && stated.comp_method == ZIP_CM_STORE && found->second.size() == stated.size &&
            crc32(0, reinterpret_cast<const Bytef*>(found->second.data()), uInt(found->second.size())) == stated.crc) {
            require(entries.emplace(stated.name, SharedBytes(block, found->second)).second,
                    "two entries have one name");
            continue;
        }

        // Reading on to the end is what checks the checksum, and finds an entry that is longer than it says.
        std::string content(stated.size, '\0');
        char beyond = 0;
        const Held<zip_file_t> file(zip_fopen_index(archive.get(), index, 0));
        require(file && zip_fread(file.get(), content.data(), content.size()) == std::ssize(content) &&
                    zip_fread(file.get(), &beyond, 1) == 0,
                "an entry is damaged");
        require(entries.emplace(stated.name, std::move(content)).second, "two entries have one name");
    }
    return entries;
}

} // namespace qm
