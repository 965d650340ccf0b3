#pragma once

#include "runtime/draw/Drawing.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace qm {

class Stage;
struct KeptPixels;

/// Pixels to draw into, 32 bits each: 0xXXRRGGBB in the machine's byte order.
struct Canvas {
    void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; ///< Bytes from one row to the next.

    friend bool operator==(const Canvas&, const Canvas&) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Draws a stage, stretched over a canvas, touching only what changed since the last time.
class Renderer {
public:
    /// One that `drawsOnce` keeps nothing for a next draw.
    explicit Renderer(Stage& stage, bool drawsOnce = false);
    ~Renderer();

    /// Brings the canvas up to date and says where it changed: nowhere for a still stage, at no cost, and everywhere
    /// for a canvas other than the last one.
    std::vector<PixelRect> draw(const Canvas& canvas);

    /// The canvas has lost its content: the next `draw` paints all of it.
    void invalidate() { canvas_ = {}; }

private:
    Stage& stage_;
    bool drawsOnce_;
    Canvas canvas_;
    std::uint64_t revision_ = 0;
    std::vector<Footprint> drawn_;
    std::unique_ptr<KeptPixels> kept_;
    struct Target;
    std::unique_ptr<Target> target_; ///< Cairo's view of the canvas, while it is the same.
    CollectedDrawings collected_;    ///< Of the last draw.
};

/// Decodes the pictures in `clip`, shown or not, and lays out its texts, for what will come into view soon: the
/// posters that slide into a carousel's window one by one are then ready before they move.
void prepareAhead(Stage& stage, const Clip& clip);

/// A picture of the stage in memory.
class Screenshot {
public:
    explicit Screenshot(Stage& stage, int width = 1600, int height = 960);

    /// 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const;
    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace qm
