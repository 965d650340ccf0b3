/*
 * Turns a press, moves and a release into a drag and then a throw of the content, whose place on
 * an axis runs from minus the overlap to 0. `isScrollBegin_` tells `startScroll` whether a point
 * opens a gesture or continues it. Dragging records samples of the place, from which `fling`
 * derives a speed and plans one animation for both axes. Setters note what changed in
 * `exportProp_`, and a new bound or percentage tweens the content instead.
 */
#include "runtime/Scroller.h"

#include "runtime/Stage.h"

#include <cmath>

namespace qm {
namespace {

constexpr Millis kSampleAge{50};
// Floor for the time that a speed is divided by: 30 units in 10 ms count as 1500 a second, not
// 3000, and 0 ms cannot divide by zero.
constexpr double kShortestSampleSeconds = 0.02;
constexpr double kResistance = 300; ///< Units a second that a throw loses each second.
constexpr double kLongestThrowSeconds = 10;
constexpr double kShortestLooseThrowSeconds = 0.3;

struct Throw {
    double from;
    double to;
    double seconds;
};

/// Leaves at `speed` and comes to rest between `-overlap` and 0, sooner when an end is in the way.
Throw planThrow(double from, double speed, double overlap, Ease ease) {
    constexpr double kInstant = 1e-4;
    // An ease covers `startSlope` times its average speed at the start, so distance and time are
    // scaled by it to leave at `speed`. With a slope of 1, a speed of -600 from 0 gives 2 free
    // seconds and 1200 units; an overlap of 500 cuts that to -500 in 0.83 seconds.
    const double startSlope = eased(ease, kInstant) / kInstant;
    const double freeSeconds = std::min(std::abs(speed) / kResistance, kLongestThrowSeconds);
    const double to = std::clamp(from + speed * freeSeconds / startSlope, -overlap, 0.0);
    // False when the content lies past an end and must come back against the throw, and when the
    // speed is 0, which must not become a divisor.
    const bool withTheThrow = (to - from) * speed > 0;
    return {from, to, withTheThrow ? std::min((to - from) * startSlope / speed, freeSeconds) : 0};
}

Ease easeNamed(std::string_view name) {
    return name == "Linear.easeNone" ? Ease::Linear
           : name == "Quad.easeOut"  ? Ease::QuadOut
           : name == "Back.easeOut"  ? Ease::BackOut
                                     : Ease::ExpoOut;
}

} // namespace

// Returns whether the value was new. Setting a value equal to the default leaves no trace in
// `exportProp_`: a duration of 0.5 on a new scroller is not exported.
template <class Value>
bool Scroller::change(const char* name, Value& setting, Value value) {
    if (setting == value) {
        return false;
    }
    exportProp_[name] = setting = std::move(value);
    return true;
}

void Scroller::setBoundWidth(double width) {
    if (change("boundWidth", horizontal_.bound, width)) {
        computeXPerc(true);
    }
}

void Scroller::setBoundHeight(double height) {
    if (change("boundHeight", vertical_.bound, height)) {
        computeYPerc(true);
    }
}

void Scroller::setXPerc(double percent) {
    if (change("xPerc", horizontal_.percent, percent)) {
        computeXPerc(true);
    }
}

void Scroller::setYPerc(double percent) {
    if (change("yPerc", vertical_.percent, percent)) {
        computeYPerc(true);
    }
}

void Scroller::setEaseType(std::string name) {
    change("easeType", easeType_, std::move(name));
    ease_ = easeNamed(easeType_);
}

void Scroller::setOrientation(Orientation orientation) {
    change("orientation", orientation_, orientation);
}

void Scroller::setDuration(double seconds) {
    change("duration", duration_, seconds);
}

void Scroller::setHoldArea(double distance) {
    change("holdArea", holdArea_, distance);
}

void Scroller::setStickTouch(bool stick) {
    change("isStickTouch", isStickTouch_, stick);
}

void Scroller::importProp(const Settings& settings) {
    static const std::map<std::string_view, void (Scroller::*)(double)> kNumbers{
        {"boundWidth", &Scroller::setBoundWidth}, {"boundHeight", &Scroller::setBoundHeight},
        {"duration", &Scroller::setDuration},     {"holdArea", &Scroller::setHoldArea},
        {"xPerc", &Scroller::setXPerc},           {"yPerc", &Scroller::setYPerc}};
    // The copy lets `settings` be this scroller's own `exportProp_`, which the setters write to.
    // The map runs by name, so the percentages come last and their tweens use the new bounds,
    // duration, ease and orientation. An exception leaves the earlier settings applied.
    for (const auto& [name, value] : Settings(settings)) {
        if (const auto setter = kNumbers.find(name); setter != kNumbers.end()) {
            (this->*setter->second)(std::get<double>(value));
        } else if (name == "orientation") {
            setOrientation(std::get<Orientation>(value));
        } else if (name == "easeType") {
            setEaseType(std::get<std::string>(value));
        } else if (name == "isStickTouch") {
            setStickTouch(std::get<bool>(value));
        } else {
            throw ScriptError("a scroller has no setting \"" + name + '"');
        }
    }
}

void Scroller::follow(Clip& handle) {
    scope_.on(handle, Input::Press, [this](const InputEvent& press) {
        // Set even if the last gesture saw no release, so that this press starts afresh.
        isScrollBegin_ = true;
        startScroll(press.position);
    });
    // Following a second handle adds its press but replaces these two listeners, as they share
    // clip, kind and name. Both ignore the pointer until a press has begun a gesture.
    Clip& anywhere = scope_.stage().root();
    scope_.on(anywhere, Input::Move, [this](const InputEvent& move) {
        if (!isScrollBegin_) {
            startScroll(move.position);
        }
    });
    scope_.on(anywhere, Input::Release, [this](const InputEvent&) {
        if (!isScrollBegin_) {
            fling();
        }
    });
}

bool Scroller::scrolls(const Axis& axis) const {
    return orientation_ != (&axis == &vertical_ ? Orientation::Horizontal : Orientation::Vertical);
}

double Scroller::placeOn(const Axis& axis) const {
    return content_->position().*axis.coordinate;
}

double Scroller::overlapOn(const Axis& axis) const {
    return std::max(0.0, (&axis == &vertical_ ? content_->height() : content_->width()) - axis.bound);
}

void Scroller::moveTo(const Axis& axis, double place) {
    Point position = content_->position();
    position.*axis.coordinate = place;
    content_->setPosition(position);
}

bool Scroller::moved(const Axis& axis) const {
    // An empty `olderSample` differs from every number, which makes this true before the first
    // press.
    return !content_ || (travelled_ && scrolls(axis)) || axis.olderSample != placeOn(axis);
}

void Scroller::begin(Point point) {
    // A running throw or tween would pull the content away from the pointer.
    throw_.cancel();
    content_->stopTweens();
    holdOrigin_ = point;
    isHoldAreaDone_ = false;
    travelled_ = false;
    for (Axis* axis : {&vertical_, &horizontal_}) {
        axis->latestSample = axis->olderSample = placeOn(*axis);
        // Keeps the grabbed spot under the pointer: a press at 250 with the content at -100 gives
        // 350, so a move to 240 asks for -110.
        axis->offset = point.*axis->coordinate - placeOn(*axis);
        axis->overlap = overlapOn(*axis);
    }
    latestSampleTime_ = olderSampleTime_ = scope_.stage().now();
    isScrollBegin_ = false;
    pressed.emit();
}

void Scroller::startScroll(Point point) {
    if (!content_) {
        return;
    }
    if (isScrollBegin_) {
        begin(point);
        return;
    }
    travelled_ = travelled_ || std::hypot(point.x - holdOrigin_.x, point.y - holdOrigin_.y) >= holdArea_;
    const double travel =
        (scrolls(vertical_) ? holdOrigin_.y - point.y : 0) + (scrolls(horizontal_) ? holdOrigin_.x - point.x : 0);
    // With a hold area of 10, a vertical move of 7 does nothing and one of 12 moves the content by
    // all 12. After that the flag keeps the drag going, even back near the press.
    if (!isHoldAreaDone_ && std::abs(travel) < holdArea_) {
        return;
    }
    for (Axis* axis : {&vertical_, &horizontal_}) {
        if (scrolls(*axis)) {
            drag(*axis, point);
        }
    }
    isHoldAreaDone_ = true;
    dragged.emit();
}

void Scroller::drag(Axis& axis, Point point) {
    const double wanted = point.*axis.coordinate - axis.offset;
    const double allowed = std::clamp(wanted, -axis.overlap, 0.0);
    // With an overlap of 200, a wanted place of -240 becomes -220 when loose and -200 when
    // sticking.
    moveTo(axis, isStickTouch_ ? allowed : (allowed + wanted) / 2);

    const Millis now = scope_.stage().now();
    // Samples shift only once the older is over 50 ms old. With one axis scrolling, a press at 0
    // ms and moves at 30, 60 and 80 leave the older sample at 60.
    if (now - olderSampleTime_ > kSampleAge) {
        axis.olderSample = std::exchange(axis.latestSample, placeOn(axis));
        olderSampleTime_ = std::exchange(latestSampleTime_, now);
    }
    computePercent(axis, false);
}

void Scroller::fling() {
    released.emit();
    isScrollBegin_ = true;
    // `begin` fills the samples of both axes, so testing one is enough to know that there was a
    // press.
    if (!content_ || !vertical_.olderSample) {
        return;
    }
    const double sampled = std::chrono::duration<double>(scope_.stage().now() - olderSampleTime_).count();
    const auto plan = [&](Axis& axis) {
        axis.velocity = (placeOn(axis) - *axis.olderSample) / std::max(sampled, kShortestSampleSeconds);
        return planThrow(placeOn(axis), axis.velocity, axis.overlap, ease_);
    };
    const Throw across = plan(horizontal_);
    const Throw down = plan(vertical_);

    const auto step = [this, across, down](double progress) {
        if (content_) {
            // `Back.easeOut` runs past 1 before it settles, which would carry sticking content
            // beyond its end.
            progress = isStickTouch_ ? std::min(progress, 1.0) : progress;
            content_->setPosition(
                {std::lerp(across.from, across.to, progress), std::lerp(down.from, down.to, progress)});
            computeYPerc();
            computeXPerc();
            tweenStepped.emit();
        }
    };
    // Both axes share the longer time. The minimum gives loose content time to spring back when
    // neither axis has a throw.
    const double seconds = std::max({across.seconds, down.seconds, isStickTouch_ ? 0 : kShortestLooseThrowSeconds});
    throw_.cancel();
    throw_ = scope_.animate(seconds, ease_, step, [this] { tweenEnded.emit(); });
}

void Scroller::computePercent(Axis& axis, bool manual) {
    // No overlap leaves the percentage as it is and avoids a division by zero below.
    const double overlap = content_ && scrolls(axis) ? overlapOn(axis) : 0;
    if (overlap == 0) {
        return;
    }
    if (!manual) {
        axis.percent = std::clamp(-placeOn(axis), 0.0, overlap) * 100 / overlap;
        return;
    }
    throw_.cancel();
    // The reverse of the formula above: 25 percent of an overlap of 200 is a place of -50. Only
    // the vertical tween emits signals.
    const double target = -axis.percent * overlap / 100;
    scope_.tween(*content_, duration_,
                 &axis == &horizontal_ ? Tween{.x = target, .ease = ease_}
                                       : Tween{.y = target,
                                               .ease = ease_,
                                               .onUpdate = [this] { tweenStepped.emit(); },
                                               .onComplete = [this] { tweenEnded.emit(); }});
}

} // namespace qm
