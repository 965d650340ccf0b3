#include "runtime/draw/Drawing.h"

#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/bundle/Bundle.h"
#include "runtime/draw/Hash.h"
#include "runtime/draw/TextLayout.h"

#include <algorithm>
#include <atomic>

namespace qm {
namespace {

constexpr double kFaintest = 1.0 / 512;
/// A pressed button sinks by this many units on its longer side, whatever its size.
constexpr double kDip = 3;

std::size_t hashOfMasks(std::size_t seed, const std::vector<Drawing::PlacedMask>& masks) {
    for (const auto& [mask, matrix] : masks) {
        seed = hashOf(seed, mask.box, mask.radius, matrix);
    }
    return seed;
}

std::uint64_t newPass() {
    static std::atomic<std::uint64_t> passes = 0;
    return ++passes;
}

std::size_t addressOf(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}

class Collector {
public:
    Collector(const Stage& stage, Point scale, CollectedDrawings* last, CollectedDrawings& out)
        : scale_(scale), lit_(stage.pointer().litButton()), dipped_(stage.pointer().dippedButton()),
          focused_(stage.pointer().focused()), last_(last ? *last : nothingYet()), marks_(last), out_(out) {
        out_.pass = newPass();
        out_.revision = stage.revision();
        out_.surroundings =
            hashOf(scale.x, scale.y, stage.languageEpoch(), addressOf(lit_), addressOf(dipped_), addressOf(focused_));
        reusable_ = last_.pass != 0 && last_.surroundings == out_.surroundings;
    }

    /// `state` is the drawing that the parent would be, and `window` the pixels that its masks leave.
    void collect(const Clip& clip, const Drawing& state, const Rect& window, std::vector<Drawing>& out) const {
        collect(clip, state, window, handedDownBy(state, window, out), out);
    }

private:
    static CollectedDrawings& nothingYet() {
        // Never taken from: its pass is none.
        static CollectedDrawings nothing;
        return nothing;
    }

    /// What a parent hands down to each of its children, in short; nothing where the pass leaves no marks.
    std::size_t handedDownBy(const Drawing& state, const Rect& window, const std::vector<Drawing>& out) const {
        const bool marked = marks_ && &out == &out_.drawings;
        return marked ? hashOfMasks(hashOf(state.matrix, state.alpha, state.lit, window), state.masks) : 0;
    }

    void collect(const Clip& clip, const Drawing& state, const Rect& window, std::size_t handedDown,
                 std::vector<Drawing>& out) const {
        if (!marks_ || &out != &out_.drawings) {
            return collectAfresh(clip, state, window, out);
        }
        // Most of a room stands still from one frame to the next: its drawings are those of the last pass.
        CollectedRange& range = clip.collected();
        const auto begin = std::uint32_t(out.size());
        if (reusable_ && range.pass == last_.pass && range.handedDown == handedDown &&
            clip.changedAt() <= last_.revision) {
            // Each clip is collected once a pass, so that no drawing of the last is taken twice.
            const auto reused = last_.drawings.begin();
            out.insert(out.end(), std::make_move_iterator(reused + range.begin),
                       std::make_move_iterator(reused + range.end));
        } else {
            collectAfresh(clip, state, window, out);
        }
        range = {out_.pass, handedDown, begin, std::uint32_t(out.size())};
    }

    void collectAfresh(const Clip& clip, Drawing state, Rect window, std::vector<Drawing>& out) const {
        state.alpha *= clip.alpha();
        if (!clip.visible() || state.alpha < kFaintest) {
            return;
        }
        state.clip = &clip;
        state.lit |= &clip == lit_;
        state.matrix = state.matrix * (&clip == dipped_ ? dipOf(clip) * clip.matrix() : clip.matrix());
        if (!state.matrix.inverted()) {
            return;
        }
        if (clip.glow()) {
            collectGlowing(clip, std::move(state), window, out);
        } else {
            collectContent(clip, std::move(state), window, out);
        }
    }

    static Matrix dipOf(const Clip& button) {
        const Rect box = button.bounds();
        const Point centre = box.centre();
        const double scale = 1 - kDip / std::max({box.width, box.height, 10 * kDip});
        return Matrix::translation(centre.x, centre.y) * Matrix::scaling(scale, scale) *
               Matrix::translation(-centre.x, -centre.y);
    }

    static void add(Drawing drawing, Drawing::Kind kind, std::size_t content, const Rect& pixels, const Rect& window,
                    std::vector<Drawing>& out) {
        const std::size_t signature =
            hashOfMasks(hashOf(kind, content, drawing.matrix, drawing.alpha, drawing.lit), drawing.masks);
        drawing.kind = kind;
        // Snapping and filtering may each reach a little further.
        drawing.footprint = {signature, wholePixels(pixels.grown(2)).intersected(window)};
        if (!pixels.empty() && !drawing.footprint.bounds.empty()) {
            out.push_back(std::move(drawing));
        }
    }

    void collectContent(const Clip& clip, Drawing state, Rect window, std::vector<Drawing>& out) const {
        const Matrix& m = state.matrix;
        if (clip.mask()) {
            state.masks.push_back({*clip.mask(), m});
            window = window.intersected(wholePixels(m.map(clip.mask()->box)));
        }
        if (const PictureArt* art = clip.picture()) {
            const PictureFile& file = clip.bundle().picture(art->picture);
            Drawing picture = state;
            if (file.opaque && state.alpha >= 1 && state.masks.empty() && m.b == 0 && m.c == 0) {
                picture.covers = m.map(art->box);
            }
            add(std::move(picture), Drawing::Kind::Picture, hashOf(file.id, art->box), m.map(art->box), window, out);
        } else if (const TextField* field = clip.textField(); field && m.map(field->art().box).overlaps(window)) {
            const TextLayout& layout = *field->layout();
            add(state, Drawing::Kind::Text, layout.hash(), m.map(layout.ink()), window, out);
            if (&clip == focused_) {
                add(state, Drawing::Kind::Caret, layout.hash(), m.map(layout.caret()), window, out);
            }
        }
        const std::size_t handedDown = clip.children().empty() ? 0 : handedDownBy(state, window, out);
        for (const ClipPtr& child : clip.children()) {
            collect(*child, state, window, handedDown, out);
        }
    }

    void collectGlowing(const Clip& clip, Drawing state, const Rect& window, std::vector<Drawing>& out) const {
        const Glow& glow = *clip.glow();
        const double reach = glow.blur * std::max(scale_.x, scale_.y);
        collectContent(clip, {.clip = &clip, .matrix = state.matrix, .lit = state.lit},
                       wholePixels(window.grown(reach)), state.parts);
        Rect pixels;
        std::size_t content = hashOf(glow.colour, glow.alpha, glow.blur, glow.strength, glow.inner);
        for (const Drawing& part : state.parts) {
            pixels = pixels.united(part.footprint.bounds);
            content = hashOf(content, part.footprint.signature);
        }
        if (!pixels.empty()) {
            add(std::move(state), Drawing::Kind::Glowing, content, glow.inner ? pixels : pixels.grown(reach), window,
                out);
        }
    }

    Point scale_;
    const Clip* lit_;
    const Clip* dipped_;
    const Clip* focused_;
    CollectedDrawings& last_;
    bool marks_;
    CollectedDrawings& out_;
    bool reusable_ = false;
};

void addDamage(std::vector<Rect>& damage, Rect box) {
    const auto touching = [&] {
        return std::ranges::find_if(damage, [&](const Rect& known) { return known.overlaps(box); });
    };
    for (auto known = touching(); known != damage.end(); known = touching()) {
        box = box.united(*known);
        damage.erase(known);
    }
    damage.push_back(box);
}

} // namespace

CollectedDrawings collectDrawings(const Stage& stage, Point scale, CollectedDrawings* last) {
    const Matrix toPixels = Matrix::scaling(scale.x, scale.y);
    const Rect canvas{0, 0, std::round(kStageWidth * scale.x), std::round(kStageHeight * scale.y)};
    CollectedDrawings collected;
    if (last) {
        collected.drawings.reserve(last->drawings.size());
    }
    Collector(stage, scale, last, collected).collect(stage.root(), {.matrix = toPixels}, canvas, collected.drawings);
    return collected;
}

std::vector<Rect> damageBetween(const std::vector<Footprint>& before, const std::vector<Footprint>& after) {
    // Where each signature stood before, in order: by signature, then by place.
    std::vector<std::pair<std::size_t, std::size_t>> placesBefore;
    placesBefore.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        placesBefore.emplace_back(before[i].signature, i);
    }
    std::ranges::sort(placesBefore);
    // A drawing is unchanged when it was there before, and after all the unchanged ones that are behind it now.
    std::vector<Rect> damage;
    std::size_t next = 0;
    const auto giveUpUntil = [&](std::size_t end) {
        for (; next < end; ++next) {
            addDamage(damage, before[next].bounds);
        }
    };
    for (const Footprint& drawing : after) {
        const auto place = std::ranges::lower_bound(placesBefore, std::pair{drawing.signature, next});
        if (place == placesBefore.end() || place->first != drawing.signature) {
            addDamage(damage, drawing.bounds);
        } else {
            giveUpUntil(place->second);
            ++next;
        }
    }
    giveUpUntil(before.size());
    return damage;
}

} // namespace qm
