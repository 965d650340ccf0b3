#include "runtime/draw/Painter.h"

#include "runtime/TextField.h"
#include "runtime/draw/Halo.h"
#include "runtime/draw/Hash.h"
#include "runtime/draw/KeptPixels.h"
#include "runtime/draw/PictureCache.h"
#include "runtime/draw/TextLayout.h"

#include <cstring>
#include <immintrin.h>
#include <tuple>
#include <vector>

namespace qm {
namespace {

constexpr std::uint32_t kInk = 0x0e171b;
/// Above this many pixels cairo blends a picture over the canvas faster than one pixel at a time by hand.
constexpr double kLargestBlendedByHand = 128 * 128;
/// How much of its own colour a button gains under the pointer.
constexpr double kLight = 0.22;

bool upright(const Matrix& m) {
    return std::abs(m.b) < 1e-6 && std::abs(m.c) < 1e-6;
}

Rect nearestPixels(const Rect& box) {
    const double left = std::round(box.x);
    const double top = std::round(box.y);
    return {left, top, std::round(box.right()) - left, std::round(box.bottom()) - top};
}

void addRectangle(cairo_t* context, const Rect& box) {
    cairo_rectangle(context, box.x, box.y, box.width, box.height);
}

/// Whether a bitmap drawn through `toPixels` keeps its own size, upright, so that it can be copied pixel for pixel.
bool atNaturalSize(const Bitmap& bitmap, const Matrix& toPixels) {
    const Rect target = toPixels.map(Rect{0, 0, double(bitmap.width()), double(bitmap.height())});
    return upright(toPixels) && toPixels.a > 0 && toPixels.d > 0 && std::abs(target.width - bitmap.width()) < 0.75 &&
           std::abs(target.height - bitmap.height()) < 0.75;
}

bool isOpaque(const Bitmap& bitmap) {
    return cairo_image_surface_get_format(bitmap.get()) == CAIRO_FORMAT_RGB24;
}

/// A premultiplied pixel over an opaque one, rounded as cairo rounds it, without a branch: a clear pixel leaves the one
/// below as it was, and an opaque one replaces it.
inline std::uint32_t blended(std::uint32_t source, std::uint32_t below) {
    const std::uint32_t rest = 0xff - (source >> 24);
    std::uint32_t redBlue = (below & 0xff00ff) * rest + 0x800080;
    redBlue = ((redBlue + (redBlue >> 8 & 0xff00ff)) >> 8) & 0xff00ff;
    std::uint32_t green = (below >> 8 & 0xff) * rest + 0x80;
    green = ((green + (green >> 8)) >> 8) & 0xff;
    return 0xff000000 | ((source & 0xffffff) + (redBlue | green << 8));
}

/// The same, quicker where most pixels are clear or opaque.
inline std::uint32_t over(std::uint32_t source, std::uint32_t below) {
    const std::uint32_t alpha = source >> 24;
    if (alpha == 0xff || alpha == 0) {
        return alpha ? source : below;
    }
    return blended(source, below);
}

Matrix toBoxOf(const PictureArt& art, const Bitmap& bitmap) {
    return {art.box.width / bitmap.width(), 0, 0, art.box.height / bitmap.height(), art.box.x, art.box.y};
}

/// Of the pixels of an area, 32 bits each.
std::size_t bytesOf(const Rect& area) {
    return std::size_t(4 * area.width * area.height);
}

/// The pixels of an area of an opaque canvas, on whole pixels.
Bitmap copyOf(cairo_surface_t* canvas, const Rect& area) {
    cairo_surface_flush(canvas);
    Bitmap copy(CAIRO_FORMAT_RGB24, int(area.width), int(area.height));
    const unsigned char* const pixels = cairo_image_surface_get_data(canvas);
    const int stride = cairo_image_surface_get_stride(canvas);
    for (int y = 0; y < copy.height(); ++y) {
        const unsigned char* row = pixels + std::ptrdiff_t{int(area.y) + y} * stride;
        std::memcpy(copy.row(y), row + std::ptrdiff_t{4} * int(area.x), std::size_t(4) * std::size_t(copy.width()));
    }
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

/// A premultiplied pixel spread over four lanes of 16 bits, 0x00AA00RR00GG00BB, so as to be weighed all at once.
std::uint64_t spread(std::uint32_t pixel) {
    return (pixel & 0xff00ffU) | std::uint64_t{pixel & 0xff00ff00U} << 24;
}

std::uint32_t gathered(std::uint64_t lanes) {
    return std::uint32_t(lanes & 0xff00ffU) | std::uint32_t(lanes >> 24 & 0xff00ff00U);
}

/// Of two spread pixels, the first weighed by 256 - `weight` and the second by `weight`, out of 256.
std::uint64_t between(std::uint64_t first, std::uint64_t second, std::uint64_t weight) {
    constexpr std::uint64_t kLanes = 0x00ff00ff00ff00ff;
    constexpr std::uint64_t kHalf = 0x0080008000800080;
    return ((first * (256 - weight) + second * weight + kHalf) >> 8) & kLanes;
}

/// Of a see-through picture, which of its tiles of kTile by kTile pixels show anything when read between pixels: a
/// tile counts the pixels just past its right and bottom edges, which a read inside it weighs too. A turning wheel is
/// mostly the gaps between its spokes, and a read that falls in an empty tile need not touch the picture at all.
class Coverage {
public:
    static constexpr int kTileShift = 3;

    /// Worked out once for each picture, and kept with it.
    static const Coverage& of(const Bitmap& picture) {
        static const cairo_user_data_key_t key{};
        if (const auto* kept = static_cast<const Coverage*>(cairo_surface_get_user_data(picture.get(), &key))) {
            return *kept;
        }
        auto* made = new Coverage(picture);
        if (cairo_surface_set_user_data(picture.get(), &key, made, [](void* coverage) {
                delete static_cast<Coverage*>(coverage);
            }) != CAIRO_STATUS_SUCCESS) {
            delete made;
            static const Coverage none;
            return none;
        }
        return *made;
    }

    /// Null when every tile may show something.
    const std::uint8_t* tiles() const { return tiles_.empty() ? nullptr : tiles_.data(); }
    int columns() const { return columns_; }

private:
    Coverage() = default;
    explicit Coverage(const Bitmap& picture) {
        if (isOpaque(picture)) {
            return;
        }
        constexpr int kTile = 1 << kTileShift;
        columns_ = (picture.width() + kTile - 1) >> kTileShift;
        const int rows = (picture.height() + kTile - 1) >> kTileShift;
        // Three bytes more, so that four read at once from the last tile stay inside.
        tiles_.assign(std::size_t(columns_) * std::size_t(rows) + 3, 0);
        const auto mark = [&](int x, int y) {
            tiles_[std::size_t(y >> kTileShift) * std::size_t(columns_) + std::size_t(x >> kTileShift)] = 1;
        };
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(picture.row(y));
            for (int x = 0; x < picture.width(); ++x) {
                if (row[x] == 0) {
                    continue;
                }
                const bool firstColumn = x > 0 && x % kTile == 0;
                const bool firstRow = y > 0 && y % kTile == 0;
                mark(x, y);
                if (firstColumn) {
                    mark(x - 1, y);
                }
                if (firstRow) {
                    mark(x, y - 1);
                }
                if (firstColumn && firstRow) {
                    mark(x - 1, y - 1);
                }
            }
        }
    }

    std::vector<std::uint8_t> tiles_;
    int columns_ = 0;
};

/// Eight pixels side by side, for processors that can.
namespace lanes {

[[gnu::target("avx2")]] inline __m256i fetch(const int* base, __m256i first, int offset, __m256i opaque) {
    return _mm256_or_si256(_mm256_i32gather_epi32(base, _mm256_add_epi32(first, _mm256_set1_epi32(offset)), 4), opaque);
}

/// The channels of four of the eight pixels, 16 bits each: the first and second of each half, or the third and fourth.
[[gnu::target("avx2")]] inline __m256i spread(__m256i pixels, bool high) {
    const __m256i zero = _mm256_setzero_si256();
    return high ? _mm256_unpackhi_epi8(pixels, zero) : _mm256_unpacklo_epi8(pixels, zero);
}

/// Each pixel's weight, below 256, in all four of its channels, for the pixels as `spread` spreads them.
[[gnu::target("avx2")]] inline __m256i weights(__m256i weight, bool high) {
    const __m256i twice = _mm256_or_si256(weight, _mm256_slli_epi32(weight, 16));
    return high ? _mm256_unpackhi_epi32(twice, twice) : _mm256_unpacklo_epi32(twice, twice);
}

/// As `qm::between`, channel by channel.
[[gnu::target("avx2")]] inline __m256i between(__m256i first, __m256i second, __m256i weight) {
    const __m256i weighed =
        _mm256_add_epi16(_mm256_mullo_epi16(first, _mm256_sub_epi16(_mm256_set1_epi16(256), weight)),
                         _mm256_mullo_epi16(second, weight));
    return _mm256_srli_epi16(_mm256_add_epi16(weighed, _mm256_set1_epi16(128)), 8);
}

/// As `qm::blended`, eight at once.
[[gnu::target("avx2")]] inline __m256i blendedOver(__m256i source, __m256i below) {
    const __m256i rest = _mm256_sub_epi32(_mm256_set1_epi32(0xff), _mm256_srli_epi32(source, 24));
    __m256i kept[2];
    for (const bool high : {false, true}) {
        const __m256i weighed =
            _mm256_add_epi16(_mm256_mullo_epi16(spread(below, high), weights(rest, high)), _mm256_set1_epi16(128));
        kept[high] = _mm256_srli_epi16(_mm256_add_epi16(weighed, _mm256_srli_epi16(weighed, 8)), 8);
    }
    return _mm256_or_si256(_mm256_add_epi8(source, _mm256_packus_epi16(kept[0], kept[1])),
                           _mm256_set1_epi32(int(0xff000000U)));
}

} // namespace lanes

/// Whether the processor reads and blends eight pixels at once.
const bool kEightAtOnce = __builtin_cpu_supports("avx2");

/// Lays as many of a row's premultiplied pixels over opaque ones as come in eights, and says how many that was.
[[gnu::target("avx2")]] std::size_t blendEights(std::uint32_t* to, const std::uint32_t* from, std::size_t width) {
    std::size_t i = 0;
    for (; i + 8 <= width; i += 8) {
        auto* const target = reinterpret_cast<__m256i*>(to + i);
        _mm256_storeu_si256(target, lanes::blendedOver(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)),
                                                       _mm256_loadu_si256(target)));
    }
    return i;
}

/// A row of premultiplied pixels over a row of opaque ones, as `over` lays each.
void blendRow(std::uint32_t* to, const std::uint32_t* from, std::size_t width) {
    for (std::size_t i = kEightAtOnce ? blendEights(to, from, width) : 0; i < width; ++i) {
        to[i] = over(from[i], to[i]);
    }
}

/// A picture turned or scaled, read between its pixels as cairo's bilinear filter reads it, and nothing outside it.
class Turned {
public:
    Turned(const Bitmap& picture, const Matrix& toPixels)
        : pixels_(picture.row(0)), stride_(picture.stride()), width_(picture.width()), height_(picture.height()),
          opaque_(isOpaque(picture) ? 0xff000000U : 0), fromPixels_(*toPixels.inverted()),
          tiles_(Coverage::of(picture).tiles()), columns_(Coverage::of(picture).columns()) {}

    /// Puts the picture's pixels in `covered`, a rectangle of whole pixels of a target whose top left pixel is at
    /// `corner`: blended over an opaque target, or as they are into a clear one.
    void drawInto(cairo_surface_t* target, Point corner, const Rect& covered, bool blend) const {
        unsigned char* const pixels = cairo_image_surface_get_data(target);
        const int stride = cairo_image_surface_get_stride(target);
        constexpr double kOne = 65536;
        const auto stepU = std::lround(fromPixels_.a * kOne);
        const auto stepV = std::lround(fromPixels_.b * kOne);
        for (auto y = int(covered.y); y < int(covered.bottom()); ++y) {
            // Pixels are read at their centres, and the picture's own pixels are counted from theirs.
            const Point first = fromPixels_.map(Point{covered.x + 0.5, y + 0.5});
            auto u = std::lround((first.x - 0.5) * kOne);
            auto v = std::lround((first.y - 0.5) * kOne);
            // Only the pixels of the row that fall on the picture, or on its edge, are read.
            double from = 0;
            double until = covered.width;
            for (const auto& [start, step, size] : {std::tuple{u, stepU, width_}, std::tuple{v, stepV, height_}}) {
                const double low = (-kOne - double(start)) / double(step);
                const double high = (double(size) * kOne - double(start)) / double(step);
                if (step == 0) {
                    until = start < -kOne || start >= size * kOne ? 0 : until;
                } else {
                    from = std::max(from, std::floor(std::min(low, high)));
                    until = std::min(until, std::ceil(std::max(low, high)) + 1);
                }
            }
            if (from >= until) {
                continue;
            }
            u += stepU * long(from);
            v += stepV * long(from);
            auto* to = reinterpret_cast<std::uint32_t*>(pixels + std::ptrdiff_t{y - int(corner.y)} * stride) +
                       (int(covered.x) - int(corner.x)) + int(from);
            // Inside the picture, away from its edges, a pixel is read and blended without a branch on what it holds:
            // the edges of a wheel's spokes and teeth are everywhere, and a guess at every one of them costs more.
            for (auto* end = to + int(until - from); to != end; ++to, u += stepU, v += stepV) {
                if (kEightAtOnce && end - to >= 8 && insideAt(u, v) && insideAt(u + 7 * stepU, v + 7 * stepV)) {
                    drawEight(to, u, v, stepU, stepV, blend);
                    to += 7;
                    u += 7 * stepU;
                    v += 7 * stepV;
                    continue;
                }
                const auto column = int(u >> 16);
                const auto line = int(v >> 16);
                std::uint32_t pixel = 0;
                if (unsigned(column) < unsigned(width_ - 1) && unsigned(line) < unsigned(height_ - 1)) {
                    if (tiles_ && !tiles_[std::size_t(line >> Coverage::kTileShift) * std::size_t(columns_) +
                                          std::size_t(column >> Coverage::kTileShift)]) {
                        continue;
                    }
                    pixel = inside(column, line, u, v);
                } else if (!(pixel = at(u, v))) {
                    continue;
                }
                *to = blend ? blended(pixel, *to) : pixel;
            }
        }
    }

private:
    /// Whether a read at (`u`, `v`), in 65536ths of a pixel, falls between four pixels that all lie on the picture.
    bool insideAt(long u, long v) const {
        return unsigned(u >> 16) < unsigned(width_ - 1) && unsigned(v >> 16) < unsigned(height_ - 1);
    }

    /// Eight pixels of a row at once, all read between pixels of the picture, as `inside` and `blended` give them: the
    /// four around each read are fetched together, and weighed and blended side by side.
    [[gnu::target("avx2")]] void drawEight(std::uint32_t* to, long u, long v, long stepU, long stepV,
                                           bool blend) const {
        using namespace lanes;
        const __m256i eight = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        const __m256i across =
            _mm256_add_epi32(_mm256_set1_epi32(int(u)), _mm256_mullo_epi32(eight, _mm256_set1_epi32(int(stepU))));
        const __m256i down =
            _mm256_add_epi32(_mm256_set1_epi32(int(v)), _mm256_mullo_epi32(eight, _mm256_set1_epi32(int(stepV))));
        const __m256i column = _mm256_srai_epi32(across, 16);
        const __m256i line = _mm256_srai_epi32(down, 16);
        if (tiles_) {
            const __m256i tile = _mm256_add_epi32(
                _mm256_mullo_epi32(_mm256_srai_epi32(line, Coverage::kTileShift), _mm256_set1_epi32(columns_)),
                _mm256_srai_epi32(column, Coverage::kTileShift));
            const __m256i shows = _mm256_and_si256(
                _mm256_i32gather_epi32(reinterpret_cast<const int*>(tiles_), tile, 1), _mm256_set1_epi32(0xff));
            if (_mm256_testz_si256(shows, shows)) {
                return;
            }
        }
        const int rowPixels = stride_ / 4;
        {
            // Between frames the picture leaves the caches: what the reads some way along the row will want is asked
            // for now, since the processor cannot guess a path that runs aslant the picture's rows.
            constexpr long kAhead = 64;
            const long aheadColumn = std::clamp<long>((u + kAhead * stepU) >> 16, 0, width_ - 2);
            const long aheadLine = std::clamp<long>((v + kAhead * stepV) >> 16, 0, height_ - 2);
            const std::uint8_t* ahead = pixels_ + aheadLine * stride_ + 4 * aheadColumn;
            _mm_prefetch(reinterpret_cast<const char*>(ahead), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(ahead + stride_), _MM_HINT_T0);
        }
        const __m256i first = _mm256_add_epi32(_mm256_mullo_epi32(line, _mm256_set1_epi32(rowPixels)), column);
        const auto* base = reinterpret_cast<const int*>(pixels_);
        const __m256i opaque = _mm256_set1_epi32(int(opaque_));
        const __m256i topLeft = fetch(base, first, 0, opaque);
        const __m256i topRight = fetch(base, first, 1, opaque);
        const __m256i bottomLeft = fetch(base, first, rowPixels, opaque);
        const __m256i bottomRight = fetch(base, first, rowPixels + 1, opaque);
        const __m256i acrossWeight = _mm256_and_si256(_mm256_srai_epi32(across, 8), _mm256_set1_epi32(0xff));
        const __m256i downWeight = _mm256_and_si256(_mm256_srai_epi32(down, 8), _mm256_set1_epi32(0xff));
        __m256i halves[2];
        for (const bool high : {false, true}) {
            const __m256i weight = weights(acrossWeight, high);
            halves[high] = between(between(spread(topLeft, high), spread(topRight, high), weight),
                                   between(spread(bottomLeft, high), spread(bottomRight, high), weight),
                                   weights(downWeight, high));
        }
        const __m256i read = _mm256_packus_epi16(halves[0], halves[1]);
        auto* const target = reinterpret_cast<__m256i*>(to);
        _mm256_storeu_si256(target, blend ? blendedOver(read, _mm256_loadu_si256(target)) : read);
    }

    /// Read between four pixels that all lie on the picture.
    std::uint32_t inside(int x, int y, long u, long v) const {
        const auto* top = reinterpret_cast<const std::uint32_t*>(pixels_ + std::ptrdiff_t{y} * stride_) + x;
        const auto* bottom =
            reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(top) + stride_);
        const std::uint64_t across = std::uint64_t(u >> 8 & 0xff);
        const std::uint64_t down = std::uint64_t(v >> 8 & 0xff);
        return gathered(between(between(spread(top[0] | opaque_), spread(top[1] | opaque_), across),
                                between(spread(bottom[0] | opaque_), spread(bottom[1] | opaque_), across), down));
    }

    std::uint32_t at(long u, long v) const {
        const auto x = int(u >> 16);
        const auto y = int(v >> 16);
        if (x < -1 || y < -1 || x >= width_ || y >= height_) {
            return 0;
        }
        if (tiles_ && x >= 0 && y >= 0 &&
            !tiles_[std::size_t(y >> Coverage::kTileShift) * std::size_t(columns_) +
                    std::size_t(x >> Coverage::kTileShift)]) {
            return 0;
        }
        const auto pixel = [&](int px, int py) -> std::uint32_t {
            return px < 0 || py < 0 || px >= width_ || py >= height_
                       ? 0
                       : reinterpret_cast<const std::uint32_t*>(pixels_ + std::ptrdiff_t{py} * stride_)[px] | opaque_;
        };
        std::uint32_t topLeft = 0;
        std::uint32_t topRight = 0;
        std::uint32_t bottomLeft = 0;
        std::uint32_t bottomRight = 0;
        if (x >= 0 && y >= 0 && x + 1 < width_ && y + 1 < height_) {
            const auto* top = reinterpret_cast<const std::uint32_t*>(pixels_ + std::ptrdiff_t{y} * stride_) + x;
            const auto* bottom = reinterpret_cast<const std::uint32_t*>(pixels_ + std::ptrdiff_t{y + 1} * stride_) + x;
            topLeft = top[0] | opaque_;
            topRight = top[1] | opaque_;
            bottomLeft = bottom[0] | opaque_;
            bottomRight = bottom[1] | opaque_;
        } else {
            topLeft = pixel(x, y);
            topRight = pixel(x + 1, y);
            bottomLeft = pixel(x, y + 1);
            bottomRight = pixel(x + 1, y + 1);
        }
        if ((topLeft | topRight | bottomLeft | bottomRight) == 0) {
            return 0;
        }
        const std::uint64_t across = std::uint64_t(u >> 8 & 0xff);
        const std::uint64_t down = std::uint64_t(v >> 8 & 0xff);
        return gathered(between(between(spread(topLeft), spread(topRight), across),
                                between(spread(bottomLeft), spread(bottomRight), across), down));
    }

    const std::uint8_t* pixels_;
    int stride_;
    int width_;
    int height_;
    std::uint32_t opaque_;
    Matrix fromPixels_;
    const std::uint8_t* tiles_;
    int columns_;
};

/// Whether cairo would draw a picture through `toPixels` with a finer filter than the bilinear one.
bool muchSmaller(const Bitmap& bitmap, const Matrix& toPixels) {
    return std::hypot(toPixels.a, toPixels.b) < 0.45 && bitmap.width() * bitmap.height() < 256 * 256;
}

} // namespace

void Painter::repaint(const std::vector<Drawing>& drawings, const Rect& area, std::size_t change) {
    area_ = area;
    const auto cover = std::find_if(drawings.rbegin(), drawings.rend(), [&](const Drawing& drawing) {
        return drawing.covers.grown(1e-3).intersected(area) == area;
    });
    const bool covered = cover != drawings.rend();
    const std::span shown(covered ? std::prev(cover.base()) : drawings.begin(), drawings.end());
    cairo_surface_t* canvas = cairo_get_target(context_);
    if (!kept_ || cairo_image_surface_get_format(canvas) != CAIRO_FORMAT_RGB24) {
        return paintArea(shown, covered);
    }
    // A patch too large to keep whole, as the clockwork turning, may change in few pixels from one frame to the next.
    // A smaller one is kept whole, and one larger still would take too long to compare.
    const double pixels = area.width * area.height;
    if (!change || pixels <= KeptPixels::kLargest || pixels > KeptPixels::kLargestChanging) {
        return repaintWhole(shown, covered);
    }
    const auto left = int(area.x);
    const auto top = int(area.y);
    if (const Changes* kept = kept_->changes.find(change, nullptr, bytesOf(area) / 8)) {
        return kept->applyTo(canvas, left, top);
    }
    // A loop is known to come round only once it has. What changes along edges only, as the clockwork's wheels turn,
    // is kept from its first round as well, so that its second already goes on from what changed; a patch that
    // changes all over, as one sliding or fading, is only kept once it has come round.
    const bool comesRound = kept_->changes.worthKeeping(change);
    if (!comesRound && !kept_->changes.firstAsked(change)) {
        return repaintWhole(shown, covered);
    }
    const Bitmap before = copyOf(canvas, area);
    repaintWhole(shown, covered);
    const std::size_t most = comesRound ? SIZE_MAX : std::size_t(KeptPixels::kFewChanges * double(bytesOf(area)));
    if (std::optional<Changes> changes = Changes::between(before, canvas, left, top, most)) {
        kept_->changes.keep(change, std::move(*changes));
    }
}

void Painter::repaintWhole(std::span<const Drawing> shown, bool covered) {
    const Rect& area = *area_;
    if (area.width * area.height > KeptPixels::kLargest) {
        return paintArea(shown, covered);
    }
    // Each frame of a loop, as a pendulum swings, shows the same few patches over and over.
    std::size_t patch = hashOf(area, covered);
    for (const Drawing& drawing : shown) {
        if (drawing.footprint.bounds.overlaps(area)) {
            patch = hashOf(patch, drawing.footprint.signature);
        }
    }
    // All the patches of the canvas are one loop: a patch is worth keeping when it comes round before the others
    // have filled the cache.
    if (const Bitmap* kept = kept_->whole.find(patch, nullptr, bytesOf(area))) {
        return layOver(*kept, area.x, area.y);
    }
    // Asked before painting: the poses that the painting looks up are asked of the cache too.
    const bool worthKeeping = kept_->whole.worthKeeping(patch);
    const bool firstAsked = kept_->whole.firstAsked(patch);
    paintArea(shown, covered);
    const auto copy = [&] { return copyOf(cairo_get_target(context_), area); };
    if (worthKeeping) {
        kept_->whole.keep(patch, copy());
    } else if (firstAsked) {
        // Most patches come round with a loop, as a pulse or a pendulum's swing: kept on trial from their first round,
        // the second is laid back already.
        kept_->whole.keepOnTrial(patch, bytesOf(area), copy);
    }
}

void Painter::paintArea(std::span<const Drawing> shown, bool covered) {
    const Rect& area = *area_;
    const SavedState saved(context_);
    addRectangle(context_, area);
    cairo_clip(context_);
    if (!covered) {
        setColour(context_, kInk);
        cairo_paint(context_);
    }
    for (const Drawing& drawing : shown) {
        if (drawing.footprint.bounds.overlaps(area)) {
            paint(drawing);
        }
    }
}

void Painter::paint(const Drawing& drawing) {
    if (paintWithoutCairo(drawing)) {
        return;
    }
    const SavedState saved(context_);
    for (const auto& mask : drawing.masks) {
        clipTo(mask);
    }
    switch (drawing.kind) {
    case Drawing::Kind::Picture:
        return paintPicture(drawing);
    case Drawing::Kind::Text:
        return paintText(drawing);
    case Drawing::Kind::Caret:
        return paintCaret(drawing);
    case Drawing::Kind::Glowing:
        return paintGlowing(drawing);
    }
}

void Painter::clipTo(const Drawing::PlacedMask& placed) {
    const auto& [box, radius] = placed.mask;
    if (radius <= 0 && upright(placed.matrix)) {
        addRectangle(context_, nearestPixels(placed.matrix.map(box)));
    } else {
        const SavedState saved(context_);
        transform(context_, placed.matrix);
        const Rect centres = box.grown(-radius);
        cairo_new_sub_path(context_);
        cairo_arc(context_, centres.right(), centres.y, radius, -M_PI_2, 0);
        cairo_arc(context_, centres.right(), centres.bottom(), radius, 0, M_PI_2);
        cairo_arc(context_, centres.x, centres.bottom(), radius, M_PI_2, M_PI);
        cairo_arc(context_, centres.x, centres.y, radius, M_PI, M_PI + M_PI_2);
        cairo_close_path(context_);
    }
    cairo_clip(context_);
}

void Painter::paintPicture(const Drawing& drawing) {
    const PictureArt& art = *drawing.clip->picture();
    if (const Bitmap& bitmap = pictures_.bitmap(drawing.clip->sharedBundle(), art.picture)) {
        paintBitmap(bitmap, drawing.matrix * toBoxOf(art, bitmap), drawing.alpha, drawing.lit);
    }
}

bool Painter::paintWithoutCairo(const Drawing& drawing) {
    // Compositing through cairo costs more than the few pixels that a moving picture usually covers: the backdrop
    // is copied, a picture at its own size is laid over by hand, and a turned one is drawn once in each pose.
    cairo_surface_t* canvas = cairo_get_target(context_);
    if (!area_ || drawing.kind != Drawing::Kind::Picture || drawing.lit ||
        cairo_image_surface_get_format(canvas) != CAIRO_FORMAT_RGB24) {
        return false;
    }
    const PictureArt& art = *drawing.clip->picture();
    const Bitmap& bitmap = pictures_.bitmap(drawing.clip->sharedBundle(), art.picture);
    if (!bitmap) {
        return true;
    }
    const Matrix toPixels = drawing.matrix * toBoxOf(art, bitmap);
    const Rect placed = nearestPixels(toPixels.map(Rect{0, 0, double(bitmap.width()), double(bitmap.height())}));
    if (drawing.alpha >= 1 && atNaturalSize(bitmap, toPixels) && placed.width == bitmap.width() &&
        placed.height == bitmap.height()) {
        // Square windows, as a strip of posters slides behind, only cut the area down: the same pixels as clipped.
        Rect window = *area_;
        bool square = true;
        for (const auto& [mask, matrix] : drawing.masks) {
            square = square && mask.radius <= 0 && upright(matrix);
            window = square ? window.intersected(nearestPixels(matrix.map(mask.box))) : window;
        }
        if (square) {
            const Rect whole = std::exchange(*area_, window);
            layOver(bitmap, placed.x, placed.y);
            *area_ = whole;
            return true;
        }
    }
    // A turned picture is read between its pixels by hand, more quickly than cairo does, unless it is masked, faded or
    // much smaller than drawn. The poses of one clip are a loop, as a wheel's turn or a pendulum's swing: those worth
    // keeping are kept, and one that is not is drawn all the same, so that it looks as it would if it were kept.
    const Rect& box = drawing.footprint.bounds;
    const bool byHand =
        drawing.masks.empty() && drawing.alpha >= 1 && !muchSmaller(bitmap, toPixels) && toPixels.inverted();
    const bool keepable = kept_ && box.width * box.height <= KeptPixels::kLargest;
    if (!byHand && !keepable) {
        return false;
    }
    if (const Bitmap* pose =
            keepable ? kept_->whole.find(drawing.footprint.signature, drawing.clip, bytesOf(box)) : nullptr) {
        layOver(*pose, box.x, box.y);
        return true;
    }
    const bool keep = keepable && kept_->whole.worthKeeping(drawing.footprint.signature);
    if (byHand && !keep) {
        const Rect covered = wholePixels(*area_).intersected(box);
        if (!covered.empty()) {
            cairo_surface_flush(canvas);
            Turned(bitmap, toPixels).drawInto(canvas, {0, 0}, covered, true);
            cairo_surface_mark_dirty_rectangle(canvas, int(covered.x), int(covered.y), int(covered.width),
                                               int(covered.height));
        }
        return true;
    }
    Bitmap drawn(CAIRO_FORMAT_ARGB32, int(box.width), int(box.height));
    if (byHand) {
        Turned(bitmap, toPixels).drawInto(drawn.get(), {box.x, box.y}, box, false);
        cairo_surface_mark_dirty(drawn.get());
    } else {
        {
            const Context context = drawn.context();
            cairo_translate(context.get(), -box.x, -box.y);
            Painter(context.get(), pictures_, scale_).paint(drawing);
        }
        cairo_surface_flush(drawn.get());
    }
    const Bitmap& pose = keep ? kept_->whole.keep(drawing.footprint.signature, std::move(drawn)) : drawn;
    layOver(pose, box.x, box.y);
    return true;
}

void Painter::layOver(const Bitmap& bitmap, double left, double top) {
    cairo_surface_t* canvas = cairo_get_target(context_);
    const Rect covered = wholePixels(*area_).intersected({left, top, double(bitmap.width()), double(bitmap.height())});
    if (covered.empty()) {
        return;
    }
    const bool opaque = isOpaque(bitmap);
    if (!opaque && covered.width * covered.height > kLargestBlendedByHand) {
        // Cairo blends many pixels at a time, which pays for itself over a large picture such as a panel's shade.
        const SavedState saved(context_);
        addRectangle(context_, covered);
        cairo_clip(context_);
        cairo_set_source_surface(context_, bitmap.get(), left, top);
        cairo_paint(context_);
        return;
    }
    cairo_surface_flush(canvas);
    unsigned char* const canvasPixels = cairo_image_surface_get_data(canvas);
    const int canvasStride = cairo_image_surface_get_stride(canvas);
    const auto x = int(covered.x);
    const auto width = std::size_t(covered.width);
    for (auto y = int(covered.y); y < int(covered.bottom()); ++y) {
        auto* to = reinterpret_cast<std::uint32_t*>(canvasPixels + std::ptrdiff_t{y} * canvasStride) + x;
        const auto* from = reinterpret_cast<const std::uint32_t*>(bitmap.row(y - int(top))) + (x - int(left));
        if (opaque) {
            std::memcpy(to, from, width * sizeof *to);
        } else {
            blendRow(to, from, width);
        }
    }
    cairo_surface_mark_dirty_rectangle(canvas, x, int(covered.y), int(covered.width), int(covered.height));
}

void Painter::paintText(const Drawing& drawing) {
    const TextLayout& layout = *drawing.clip->textField()->layout();
    const Matrix& m = drawing.matrix;
    const Point scale = TextLayout::scaleUnder(m);
    if (const Bitmap& bitmap = layout.bitmap(scale)) {
        const Matrix toInk{1 / scale.x, 0, 0, 1 / scale.y, layout.ink().x, layout.ink().y};
        paintBitmap(bitmap, m * toInk, drawing.alpha, false);
    }
}

void Painter::paintCaret(const Drawing& drawing) {
    const TextField& field = *drawing.clip->textField();
    transform(context_, drawing.matrix);
    addRectangle(context_, field.layout()->caret());
    setColour(context_, field.art().colour, drawing.alpha);
    cairo_fill(context_);
}

void Painter::paintGlowing(const Drawing& drawing) {
    const Rect& box = drawing.footprint.bounds;
    const Bitmap image(CAIRO_FORMAT_ARGB32, int(box.width), int(box.height));
    {
        const Context context = image.context();
        cairo_translate(context.get(), -box.x, -box.y);
        Painter inner(context.get(), pictures_, scale_);
        for (const Drawing& part : drawing.parts) {
            inner.paint(part);
        }
    }
    addHalo(image, *drawing.clip->glow(), std::max(scale_.x, scale_.y));
    paintBitmap(image, Matrix::translation(box.x, box.y), drawing.alpha, false);
}

void Painter::paintBitmap(const Bitmap& bitmap, Matrix toPixels, double alpha, bool lit) {
    const Rect own{0, 0, double(bitmap.width()), double(bitmap.height())};
    const Rect target = toPixels.map(own);
    if (target.width < 0.25 || target.height < 0.25) {
        return;
    }
    const bool opaque = isOpaque(bitmap);
    const bool natural = atNaturalSize(bitmap, toPixels);
    if (natural) {
        // At its own size and on whole pixels a picture is copied, which is both sharper and far quicker.
        toPixels = Matrix::translation(std::round(target.x), std::round(target.y));
    }
    if (opaque && upright(toPixels)) {
        // Its edge pixels are drawn out to the nearest whole ones, so that tiles meet without a seam.
        addRectangle(context_, nearestPixels(target));
        cairo_clip(context_);
    }
    transform(context_, toPixels);
    cairo_set_source_surface(context_, bitmap.get(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(context_);
    const bool muchSmaller = std::hypot(toPixels.a, toPixels.b) < 0.45 && own.width * own.height < 256 * 256;
    cairo_pattern_set_filter(pattern, natural       ? CAIRO_FILTER_NEAREST
                                      : muchSmaller ? CAIRO_FILTER_GOOD
                                                    : CAIRO_FILTER_BILINEAR);
    if (opaque && upright(toPixels)) {
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    }
    cairo_paint_with_alpha(context_, alpha);
    if (lit) {
        cairo_set_operator(context_, CAIRO_OPERATOR_ADD);
        cairo_paint_with_alpha(context_, kLight * alpha);
    }
}

} // namespace qm
