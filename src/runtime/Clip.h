#pragma once

#include "runtime/ClipRef.h"
#include "runtime/Scope.h"
#include "runtime/Timeline.h"

#include <map>
#include <span>

namespace qm {

class Bundle;
class ClassSpace;
class TextField;

/// A coloured halo around, or just inside, the edge of what a clip draws.
struct Glow {
    std::uint32_t colour = 0xffffff;
    double alpha = 1;
    double blur = 6; ///< In stage units.
    double strength = 2;
    bool inner = false;

    friend bool operator==(const Glow&, const Glow&) = default;
};

/// Where the drawings of a clip and all it holds lay in one pass of collecting the stage's drawings, and what that
/// pass handed down to it; the next pass takes them over unchanged when nothing changed in between.
struct CollectedRange {
    std::uint64_t pass = 0;
    std::size_t handedDown = 0;
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

/// Everything on the stage: a timeline of numbered frames with children placed on them, or a single picture, tap
/// area or text. Clips come from `Library::getClass` and from the timelines of other clips.
///
/// A removed clip stays valid until the current event ends, but runs no more scripts, listeners or timers.
class Clip {
public:
    using Script = std::function<void()>;

    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // ---- What it is

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& className() const { return timeline_->className; }
    /// The names from the stage down, joined by dots.
    std::string path() const;
    Stage& stage() const { return scope_.stage(); }
    /// The bundle that its art comes from. Raises `ScriptError` for a clip without art.
    const Bundle& bundle() const;
    bool removed() const { return *self_ == nullptr; }

    // ---- Timeline

    int currentFrame() const { return frame_; }
    int totalFrames() const { return timeline_->length; }
    /// The label of this frame or of the nearest labelled frame before it; empty when there is none.
    const std::string& currentLabel() const;
    const std::vector<FrameLabel>& labels() const { return timeline_->labels; }
    std::optional<int> frameOf(std::string_view label) const;
    bool playing() const { return playing_; }
    /// Whether, playing on, the next `ticks` frames would change nothing: no script, the same children, and, where
    /// the clip shows, in the same places.
    bool holdsStillFor(int ticks) const;
    void play();
    void stop();

    /// A jump sets stop or play, makes the new frame's children, and runs the frame's script and then the new
    /// children's first scripts before it returns. A number outside the clip is clamped. A jump to the current frame
    /// only sets stop or play. An unknown label changes nothing, except that a language word shows that language.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);

    /// Attaches or replaces the script run on entering a frame; an empty one detaches it. It belongs to this clip.
    /// Raises `ScriptError` when there is no such frame.
    void addFrameScript(int frame, Script script);
    void addFrameScript(std::string_view label, Script script);

    // ---- Children

    /// The child of that name, or of that dotted path, looking through clips that have no name.
    Clip* find(std::string_view path) const;
    /// The same, raising `ScriptError` when it is not there.
    Clip& child(std::string_view path) const;
    Clip& operator[](std::string_view path) const { return child(path); }

    Clip* parent() const { return parent_; }
    /// Back to front, unnamed art included.
    std::span<const ClipPtr> children() const { return children_; }
    /// True for the clip itself and for anything inside it.
    bool contains(const Clip& clip) const;

    /// Puts a clip on top of the other children. It stays whatever frame this clip goes to.
    Clip& addChild(ClipPtr child);
    Clip& addChildAt(ClipPtr child, std::size_t depth);
    /// Takes this clip out of its parent, alive, to be added again later. Null when it has no parent.
    [[nodiscard]] ClipPtr detach();
    /// Takes this clip out of its parent for good.
    void remove();
    /// Removes the children that code has added.
    void removeAddedChildren();
    void bringToFront();

    // ---- Place and look. Once code has moved a clip, or faded it, its keys no longer do.

    double x() const { return matrix_.tx; }
    double y() const { return matrix_.ty; }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return shape().scaleX; }
    double scaleY() const { return shape().scaleY; }
    double rotation() const { return shape().rotation; } ///< In degrees, clockwise.
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point position);
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double horizontal, double vertical);
    void setRotation(double degrees);
    void setAlpha(double alpha);
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// On the stage, with no hidden clip above it.
    bool showing() const;
    /// Ends every tween of this clip where it stands.
    void stopTweens();

    const std::optional<Mask>& mask() const { return mask_; }
    void setMask(std::optional<Mask> mask);
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> glow);

    const Matrix& matrix() const { return matrix_; }
    Matrix stageMatrix() const;
    Point localToGlobal(Point local) const { return stageMatrix().map(local); }
    Point globalToLocal(Point global) const;
    /// The box around its visible art, texts and tap areas, cut by masks: in the parent's coordinates, and the stage's.
    Rect bounds() const { return boundsUnder(matrix_); }
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }
    Rect boundsUnder(const Matrix& transform) const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Whether the two clips' boxes overlap on the stage.
    bool overlaps(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }

    // ---- Input

    /// Off: taps pass through this clip and everything in it.
    void setInput(bool on);
    /// Off: taps pass through its own art, but its children still take them.
    void setOwnInput(bool on);
    /// Off: it takes taps as a whole, and no child is ever the target.
    void setChildrenInput(bool on);
    void setHandCursor(bool on);
    /// A button takes taps as a whole, shows the hand, lights under the pointer and dips when pressed.
    void setButton(bool on);
    bool takesInput() const { return input_; }
    bool isButton() const { return button_; }
    bool handCursor() const { return handCursor_ || button_; }

    /// What is scheduled here ends when the clip is removed.
    Scope& scope() { return scope_; }
    /// Listeners that belong to the clip itself; see `Scope::on`.
    Task on(Input kind, InputHandler handler, std::string_view name = {});
    void off(Input kind, std::string_view name = {}) { scope_.off(*this, kind, name); }
    Task onClick(Action action) { return scope_.onClick(*this, std::move(action)); }
    Task onPress(Action action) { return scope_.onPress(*this, std::move(action)); }

    /// Makes an object that lives as long as this clip: its behaviour, or a view that holds it by reference.
    /// Such an object schedules through the clip's `scope()`.
    template <class Companion, class... Arguments>
    Companion& attach(Arguments&&... arguments) {
        auto companion = std::make_shared<Companion>(std::forward<Arguments>(arguments)...);
        companions_.push_back(companion);
        return *companion;
    }

    // ---- Text. Texts follow the stage's language by themselves.

    /// The stage's, unless this clip or one above it was sent to a language word since that last changed.
    Language language() const;
    /// Null unless this clip is a text.
    TextField* textField() const { return textField_.get(); }
    /// These raise `ScriptError` on a clip that is not a text.
    std::string text() const;
    /// Shows `text` as it stands.
    void setText(std::string text);
    /// Shows the text of that id from the `texts.xml` of this clip's bundle, in whatever the language is.
    void setTextId(std::string id);
    /// Fills `{name}` in the translated text.
    void setArgument(std::string name, std::string value);
    void setArgument(std::string name, long long value) { setArgument(std::move(name), std::to_string(value)); }

    // ---- Art: set on the leaves that the timeline made

    const PictureArt* picture() const { return art_ ? std::get_if<PictureArt>(&art_->content) : nullptr; }
    const HitArea* hitArea() const { return art_ ? std::get_if<HitArea>(&art_->content) : nullptr; }
    const std::shared_ptr<const Bundle>& sharedBundle() const { return bundle_; }

    // ---- For the renderer

    /// The stage's revision when this clip, or anything that it holds, last changed.
    std::uint64_t changedAt() const { return changedAt_; }
    CollectedRange& collected() const { return collected_; }

private:
    friend class ClipRef;
    friend struct ClipRemover;
    friend class ClassSpace;
    friend class Pointer;
    friend class Scope;
    friend class Stage;
    friend struct std::default_delete<Clip>;

    /// The matrix as code sees it. Kept once code sets it, since a matrix forgets the rotation of a clip scaled to 0.
    struct Shape {
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
        double skew = 0;
    };

    struct Listener : Job {
        const Scope* owner = nullptr;
        Input kind = Input::Press;
        std::string name;
        InputHandler handler;

        bool is(const Scope& scope, Input input, std::string_view called) const {
            return !ended && owner == &scope && kind == input && name == called;
        }
    };

    explicit Clip(Stage& stage);
    ~Clip();

    static ClipPtr instantiate(Stage& stage, std::shared_ptr<const ClassSpace> classes,
                               std::shared_ptr<const Bundle> bundle, const Timeline& timeline);
    ClipPtr instantiate(const Placement& placement) const;
    void setPlaying(bool playing);
    void jump(std::string_view label, bool play);
    void enter(int frame);
    /// Says whether a child came or went. A child that moved or faded is marked as changed itself, so that the
    /// next frame draws it afresh.
    bool placeChildren(int previousFrame);
    bool takePose(int parentFrame);
    void setUp();
    void start();
    void runScriptThenStartChildren();
    void retire();
    void notify(const InputEvent& event);
    std::vector<Clip*> childList() const;
    Clip* findNamed(std::string_view name) const;
    TextField& requireText() const;
    Shape shape() const;
    void setShape(const Shape& shape);
    void changed() const;
    /// For what follows this clip without moving, as its texts follow its language.
    void markHeldAsChanged(std::uint64_t revision) const;

    std::shared_ptr<Clip*> self_;
    std::shared_ptr<const ClassSpace> classes_;
    std::shared_ptr<const Bundle> bundle_;
    const Timeline* timeline_;
    const Placement* placement_ = nullptr; ///< Null for a clip that code has added.
    const Placement* art_ = nullptr;
    std::unique_ptr<TextField> textField_;
    std::string name_;
    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;

    int frame_ = 1;
    std::uint64_t movedInTick_ = 0;
    mutable std::uint64_t changedAt_ = 0;
    mutable CollectedRange collected_;
    std::map<int, Script> scripts_;

    Matrix matrix_;
    std::optional<Shape> shape_;
    double alpha_ = 1;
    std::optional<Mask> mask_;
    std::optional<Glow> glow_;
    Language language_ = Language::English;
    std::uint64_t languageEpoch_ = 0;

    bool playing_ = false;
    bool setUpDone_ = false;
    bool started_ = false;
    bool visible_ = true;
    bool movedByCode_ = false;
    bool fadedByCode_ = false;
    bool raised_ = false;
    bool input_ = true;
    bool ownInput_ = true;
    bool childrenInput_ = true;
    bool button_ = false;
    bool handCursor_ = false;

    std::vector<std::weak_ptr<Listener>> listeners_;
    std::vector<std::shared_ptr<void>> companions_;
    Scope scope_;
};

} // namespace qm
