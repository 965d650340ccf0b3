/*
 * Expands sparse keys into one pose per frame, and combines and trims the resulting motions.
 * `playKeys` reads the keys in order, each starting from the values of the one before, and fills
 * the frames between by easing. A motion's poses are consecutive from `firstFrame`, and `at`
 * clamps to that range, so the other methods can ask for any frame as long as there is at least
 * one pose.
 */
#include "bake/Motion.h"

#include "bake/Problems.h"
#include "bake/Values.h"

#include <fmt/core.h>

#include <array>
#include <map>

namespace qm::bake {
namespace {

using Easing = double (*)(double);

double bounceOut(double t) {
    // A fall and three ever lower hops, all on the same parabola.
    constexpr double kTime = 2.75;
    const auto hop = [&](double middle, double top) { return std::pow(t * kTime - middle, 2) + top; };
    // The lowest parabola wins at each moment. The first reaches 1 at t * kTime = 1, where the
    // second takes over with 0.25 + 0.75; the last ends on 0.015625 + 0.984375 = 1.
    return std::min({hop(0, 0), hop(1.5, 0.75), hop(2.25, 0.9375), hop(2.625, 0.984375)});
}

double backOut(double t) {
    constexpr double kOvershoot = 1.70158;
    // Runs from 0 to 1 but rises to about 1.1 near t = 0.58 before settling, so eased values can
    // leave the range between two keys.
    return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
}

// Each maps progress from 0 to 1 onto the share of the way to the next key. "step" stays at 0, so
// the old values hold until the key's own frame.
const std::map<std::string_view, Easing> kEasings{
    {"linear", [](double t) { return t; }},
    {"ease-in", [](double t) { return t * t; }},
    {"ease-out", [](double t) { return t * (2 - t); }},
    {"ease-in-out", [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    {"back-out", backOut},
    {"bounce-out", bounceOut},
    {"step", [](double) { return 0.0; }},
};

// The order is also the layout of `Channels`, which `playKeys` fills by position.
enum Channel { X, Y, Rotate, ScaleX, ScaleY, Alpha, ChannelCount };
using Channels = std::array<double, ChannelCount>;

// A multimap, so that "scale" sets both axes with one number.
const std::multimap<std::string_view, Channel> kChannels{
    {"x", X},          {"y", Y},           {"rotate", Rotate}, {"scale", ScaleX},
    {"scale", ScaleY}, {"scaleX", ScaleX}, {"scaleY", ScaleY}, {"alpha", Alpha},
};

struct Key {
    int frame = 0;
    Channels values;
    Easing easing = nullptr;
};

Key parseKey(std::string_view text, const Key& before, Frames& frames) {
    const std::size_t colon = text.find(':');
    if (colon == text.npos) {
        throw MarkupError(fmt::format("expected a key as \"frame: values\", found \"{}\"", trimmed(text)));
    }
    // Channels the key leaves out keep their previous values, but the easing is not carried over:
    // it starts as linear for each key and shapes the way to that key.
    Key key{frames.frame(trimmed(text.substr(0, colon))), before.values, kEasings.at("linear")};
    // Frames must rise strictly, which also keeps the divisor in `playKeys` above zero.
    if (key.frame <= before.frame) {
        throw MarkupError(fmt::format("the key at frame {} does not come after the one before it", key.frame));
    }
    const std::vector<std::string_view> words = split(text.substr(colon + 1));
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (kEasings.contains(*word)) {
            key.easing = kEasings.at(*word);
            continue;
        }
        auto [channel, end] = kChannels.equal_range(*word);
        if (channel == end) {
            throw MarkupError(fmt::format("a key has no value or easing \"{}\"", *word));
        }
        // A channel name at the end of the key passes on an empty string, as there is no word to
        // read.
        const double value = parseNumber(++word == words.end() ? "" : *word);
        for (; channel != end; ++channel) {
            key.values[channel->second] = value;
        }
    }
    return key;
}

// Read from the right: scale and turn about the pivot, apply the resting matrix, then shift. So x
// and y are not turned or scaled by the resting matrix.
Pose poseOf(const Channels& v, const Matrix& rest, Point pivot) {
    return {Matrix::translation(v[X], v[Y]) * rest * Matrix::translation(pivot.x, pivot.y) *
                Matrix::rotation(v[Rotate]) * Matrix::scaling(v[ScaleX], v[ScaleY]) *
                Matrix::translation(-pivot.x, -pivot.y),
            std::clamp(v[Alpha], 0.0, 1.0)};
}

} // namespace

const Pose& Motion::at(int frame) const {
    return poses[static_cast<std::size_t>(std::clamp(frame, firstFrame, lastFrame()) - firstFrame)];
}

Motion Motion::within(FrameSpan span) const {
    // Clamping also handles a span outside the motion, or one that ends at `kOpenEnd`. For poses A
    // A B C C in frames 1 to 5, trimming keeps A B C from frame 2, since `at` repeats the ends. A
    // single remaining pose holds everywhere, so its first frame becomes 1.
    int first = std::clamp(span.first, firstFrame, lastFrame());
    int last = std::clamp(span.last, first, lastFrame());
    while (first < last && at(first) == at(first + 1)) {
        ++first;
    }
    while (first < last && at(last) == at(last - 1)) {
        --last;
    }
    return {{&at(first), &at(last) + 1}, first == last ? 1 : first};
}

Motion operator*(const Motion& outer, const Motion& inner) {
    // Covers both ranges: frames 1-10 and 5-20 give 1-20, with each motion holding its end poses
    // outside its own. The empty list replaces the default pose.
    Motion product{{}, std::min(outer.firstFrame, inner.firstFrame)};
    for (int frame = product.firstFrame; frame <= std::max(outer.lastFrame(), inner.lastFrame()); ++frame) {
        const Pose& a = outer.at(frame);
        const Pose& b = inner.at(frame);
        product.poses.push_back({a.matrix * b.matrix, a.alpha * b.alpha});
    }
    return product;
}

KeyedMotion playKeys(std::string_view keys, const Pose& rest, Point pivot, Frames& frames) {
    // Must start without the default pose, because an empty list marks the first key below.
    KeyedMotion played{.motion = {.poses = {}}};
    Key before{.values = {0, 0, 0, 1, 1, rest.alpha}};
    for (const std::string_view text : split(trimmed(keys), ";")) {
        const Key key = parseKey(text, before, frames);
        if (played.motion.poses.empty()) {
            played.motion.firstFrame = key.frame;
        }
        // Skipped for the first key, where `lastFrame() + 1` equals its frame. For keys at 10 and
        // 14 it fills 11, 12 and 13 with progress 0.25, 0.5 and 0.75; frame 14 then gets the exact
        // values.
        for (int frame = played.motion.lastFrame() + 1; frame < key.frame; ++frame) {
            const double progress = key.easing(static_cast<double>(frame - before.frame) / (key.frame - before.frame));
            Channels between;
            std::ranges::transform(before.values, key.values, between.begin(),
                                   [&](double from, double to) { return std::lerp(from, to, progress); });
            played.motion.poses.push_back(poseOf(between, rest.matrix, pivot));
        }
        played.motion.poses.push_back(poseOf(key.values, rest.matrix, pivot));
        played.largestScale =
            std::max({played.largestScale, std::abs(key.values[ScaleX]), std::abs(key.values[ScaleY])});
        before = key;
    }
    if (played.motion.poses.empty()) {
        throw MarkupError("data-keys has no key");
    }
    return played;
}

} // namespace qm::bake
