#pragma once

#include <cstddef>

// What no bundle may exceed. They are far above any real art, and keep a hostile file from exhausting the machine.

namespace qm {

/// For a bundle file, for all that it unpacks to, and for its download.
inline constexpr std::size_t kMaxBundleBytes = 128 << 20;

/// For one JSON file, which takes many times its size once parsed.
inline constexpr std::size_t kMaxJsonBytes = 8 << 20;

inline constexpr int kMaxPictureSide = 4096;
inline constexpr int kMaxFrames = 10'000;

/// How deep clips nest, and how many children of all generations one class has on all its frames together.
inline constexpr int kMaxClipDepth = 32;
inline constexpr std::size_t kMaxDescendants = 200'000;

} // namespace qm
