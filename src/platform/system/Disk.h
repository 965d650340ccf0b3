#pragma once

#include "platform/Bytes.h"
#include "platform/Result.h"

#include <array>
#include <filesystem>
#include <functional>

namespace qm {

/// The steps that replace a file, in order. Up to `Rename` the old file stands; after it the new one does.
enum class WriteStep { MakeFolder, Create, Write, Sync, Rename, SyncFolder };

inline constexpr std::array kWriteSteps{WriteStep::MakeFolder, WriteStep::Create, WriteStep::Write,
                                        WriteStep::Sync,       WriteStep::Rename, WriteStep::SyncFolder};

/// Asked before each step of replacing a file; true makes that step fail, as a full or broken disk would.
using WriteFault = std::function<bool(const std::filesystem::path& file, WriteStep step)>;

/// The whole of a regular file of at most `cap` bytes.
Result<Bytes> readFile(const std::filesystem::path& file, std::size_t cap);

/// Writes a temporary file beside `file`, syncs it, renames it over `file` and syncs the folder.
Status replaceFile(const std::filesystem::path& file, ByteView bytes, const WriteFault& fault = {});

/// Removes from `folder` the temporary files that `replaceFile` left there when it was cut short, as by a crash, while
/// it replaced a file whose name ends in `ending`.
void removeTemporaries(const std::filesystem::path& folder, std::string_view ending);

/// Writes a file that only its owner may read. Fails when it exists already.
Status createPrivateFile(const std::filesystem::path& file, ByteView bytes);

} // namespace qm
