#include "runtime/bundle/format/Zip.h"

#include "runtime/bundle/format/BadBundle.h"

#include <zip.h>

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

ZipEntries unzip(std::string_view bytes, std::size_t cap) {
    const Held<zip_t> archive = open(sourceOf(bytes).get(), ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    require(count <= kMaxEntries, "it has too many entries");
    ZipEntries entries;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stated;
        require(zip_stat_index(archive.get(), index, 0, &stated) == 0, "an entry is damaged");
        require(stated.size <= cap, "it unpacks to too much");
        cap -= stated.size;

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
