#pragma once

#include "runtime/ClipRef.h"
#include "runtime/Signal.h"

#include <map>
#include <string>
#include <variant>

namespace qm {

/// Drags a clip inside a window of a given size and throws it at the release.
///
/// The content rests at 0 when it shows its start, and at minus its overlap with the window when it shows its end.
/// The owner forwards the press and the moves to `startScroll` and the release to `fling`, or lets `follow` do so.
/// A button inside the content asks `isMoved` or `isMovedV` before it acts.
class Scroller {
public:
    enum class Orientation { Auto, Vertical, Horizontal };
    using Setting = std::variant<double, bool, std::string, Orientation>;
    using Settings = std::map<std::string, Setting>;

    explicit Scroller(Stage& stage) : scope_(stage) {}

    void setContent(Clip& content) { content_ = content; }
    /// Forwards a press on `handle`, and from then on the moves and the release wherever they happen.
    void follow(Clip& handle);

    // A setter that is given the value it holds does nothing. A new bound or percentage tweens the content there.
    void setBoundWidth(double width);
    void setBoundHeight(double height);
    void setOrientation(Orientation orientation);
    /// "Linear.easeNone", "Quad.easeOut", "Back.easeOut"; any other name is "Expo.easeOut".
    void setEaseType(std::string name);
    void setDuration(double seconds);
    void setHoldArea(double distance);
    /// On: the content never passes an end. Off: it follows at half speed there, and springs back.
    void setStickTouch(bool stick);
    void setXPerc(double percent);
    void setYPerc(double percent);

    double boundWidth() const { return horizontal_.bound; }
    double boundHeight() const { return vertical_.bound; }
    Orientation orientation() const { return orientation_; }
    const std::string& easeType() const { return easeType_; }
    double duration() const { return duration_; }
    double holdArea() const { return holdArea_; }
    bool isStickTouch() const { return isStickTouch_; }
    double xPerc() const { return horizontal_.percent; }
    double yPerc() const { return vertical_.percent; }
    double xVelocity() const { return horizontal_.velocity; }
    double yVelocity() const { return vertical_.velocity; }
    bool isHoldAreaDone() const { return isHoldAreaDone_; }
    /// No gesture is under way, so the next point begins one.
    bool isScrollBegin() const { return isScrollBegin_; }

    /// The settings that were changed, by name.
    const Settings& exportProp() const { return exportProp_; }
    /// Raises `ScriptError` for a name that is no setting.
    void importProp(const Settings& settings);

    /// The press, and then each move, in stage units.
    void startScroll(Point point);
    /// The release. Before any press it throws nothing.
    void fling();

    /// Whether the last gesture was a drag along that axis: it moved the content, or, on an axis that scrolls, it
    /// travelled the hold area from the press in any direction, even where the content could not follow. So a button
    /// inside the content ignores its release. True before the first press.
    bool isMoved() const { return moved(horizontal_); }
    bool isMovedV() const { return moved(vertical_); }

    /// Takes the percentage from the content's place or, `manual`, tweens the content to the percentage.
    void computeXPerc(bool manual = false) { computePercent(horizontal_, manual); }
    void computeYPerc(bool manual = false) { computePercent(vertical_, manual); }

    Signal<> pressed;
    Signal<> dragged;
    Signal<> released;
    Signal<> tweenStepped;
    Signal<> tweenEnded;

private:
    struct Axis {
        double Point::*coordinate;
        double bound = 100;
        double percent = 0;
        double offset = 0;
        double overlap = 0;
        std::optional<double> latestSample;
        std::optional<double> olderSample;
        double velocity = 0;
    };

    template <class Value>
    bool change(const char* name, Value& setting, Value value);
    bool scrolls(const Axis& axis) const;
    double placeOn(const Axis& axis) const;
    double overlapOn(const Axis& axis) const;
    void moveTo(const Axis& axis, double place);
    void begin(Point point);
    void drag(Axis& axis, Point point);
    bool moved(const Axis& axis) const;
    void computePercent(Axis& axis, bool manual);

    ClipRef content_;
    Axis horizontal_{&Point::x};
    Axis vertical_{&Point::y};
    Orientation orientation_ = Orientation::Auto;
    std::string easeType_ = "Expo.easeOut";
    Ease ease_ = Ease::ExpoOut;
    double duration_ = 0.5;
    double holdArea_ = 10;
    bool isStickTouch_ = false;
    bool isScrollBegin_ = true;
    bool isHoldAreaDone_ = false;
    bool travelled_ = false; ///< The gesture has gone the hold area from its press, whichever way.
    Point holdOrigin_;
    Millis latestSampleTime_{0};
    Millis olderSampleTime_{0};
    Settings exportProp_;
    Task throw_;
    Scope scope_;
};

} // namespace qm
