/*
 * Turns the mark-up of class files into timelines, and adds the recipes and phrases it meets to
 * the shared draft. `compile` reserves an index and sends the children through `visit`, which
 * derives each element's setting from a copy of the one around it. It then draws plain art in one
 * go, makes a nested clip with `addClip`, or descends with `addContent`. What the compiler
 * remembers is keyed by the address of elements, so they must stay where they are while it is in
 * use.
 */
#include "bake/ClassCompiler.h"

#include "bake/Leaves.h"

#include <fmt/core.h>

#include <utility>

namespace qm::bake {
namespace {

/// A key that enlarges by less than this is not worth a picture that no longer draws 1:1 at rest.
constexpr double kNoticeableKeyScale = 1.25;
// Caps what keys may add to the fineness: a largest scale of 1.2 changes nothing, 2 doubles it and
// 5 only triples it.
constexpr double kLargestKeyScale = 3;

bool isClip(const Element& element) {
    return element.hasAny({"data-name", "data-class", "data-length"}) || placesClass(element);
}

bool shapesTimeline(const Element& element) {
    return element.hasAny({"data-length", "data-labels", "data-play", "data-mask", "data-resolution"});
}

bool hasMarkup(const Element& element) {
    return element.get("pointer-events") == "none" || placesClass(element) ||
           std::ranges::any_of(element.attributes, [](const auto& attribute) {
               return attribute.first.starts_with("data-") && attribute.first != "data-baked";
           });
}

/// Marks an element as being expanded, so that one which contains itself is an error and not an endless loop.
class Expansion {
public:
    Expansion(std::set<const Element*>& expanding, const Element& element) : expanding_(expanding), element_(element) {
        if (!expanding_.insert(&element_).second) {
            throw MarkupError("this places something that contains it");
        }
    }
    Expansion(const Expansion&) = delete;
    ~Expansion() { expanding_.erase(&element_); }

private:
    std::set<const Element*>& expanding_;
    const Element& element_;
};

Pose restingPose(const Element& element, Size viewport) {
    Pose pose{parseTransform(element.get("transform")),
              std::clamp(parseLength(element.get("opacity", "1"), 1), 0.0, 1.0)};
    if (element.is({"use", "svg"})) {
        // The offset is applied inside the transform: with `scale(2)` and an x of 10 the element
        // moves by 20.
        pose.matrix = pose.matrix * Matrix::translation(parseLength(element.get("x", "0"), viewport.width),
                                                        parseLength(element.get("y", "0"), viewport.height));
    }
    return pose;
}

void applyKeys(const Element& element, Pose rest, const Pose& sinceOrigin, Setting& setting, Frames& frames) {
    const std::vector<double> pivot = parseNumbers(element.get("data-pivot", "0 0"));
    if (pivot.size() != 2) {
        throw MarkupError("data-pivot takes \"x y\"");
    }
    // A clip's opacity is the alpha that its keys start from; that of art is part of its look.
    const Pose look{.alpha = isClip(element) ? 1 : std::exchange(rest.alpha, 1)};
    // By now `rest` has kept its alpha only for a clip: with opacity 0.5, a clip's keys start from
    // 0.5 and `look` is 1, while the keys of other art start from 1 and `look` brings the 0.5.
    const KeyedMotion keyed = playKeys(element.get("data-keys"), rest, {pivot[0], pivot[1]}, frames);
    // The factors run from the outside in: the motion around, the still pose between its origin
    // and here, the keys, then the look. The origin moves here afterwards, so that what is inside
    // is measured from this element and that pose is not applied twice.
    setting.motion = setting.motion * Motion{{sinceOrigin}} * keyed.motion * Motion{{look}};
    setting.nesting.moveOriginHere();
    setting.crop.reset();
    if (keyed.largestScale >= kNoticeableKeyScale) {
        setting.fineness *= std::min(keyed.largestScale, kLargestKeyScale);
    }
}

/// The setting of what is in `element`.
Setting enter(const Element& element, const Setting& outer, Frames& frames) {
    Setting setting = outer;
    const Pose rest = restingPose(element, outer.nesting.viewport());
    setting.nesting.enter({.styled = element.is({"g", "use", "symbol", "svg"}) ? &element : nullptr, .pose = rest});
    if (element.has("data-frames")) {
        setting.spans = intersection(outer.spans, frames.spans(element.get("data-frames")));
    }
    if (element.has("data-keys")) {
        // The pose comes from `outer`, since `setting` already includes `rest`, which `playKeys`
        // is given separately.
        applyKeys(element, rest, outer.nesting.poseSinceOrigin(), setting, frames);
    }
    return setting;
}

// Flags only accumulate: a child cannot show itself within a hidden parent, or win back input that
// its parent gives up. A nested clip starts with a fresh setting, and its placement carries the
// flags instead.
void applyFlags(const Element& element, Setting& setting) {
    setting.hidden |= element.get("visibility") == "hidden";
    setting.takesInput &= element.get("pointer-events") != "none";
}

/// For a `symbol` or an inner `svg`, which `use` may size.
void enterViewport(const Element& element, const Element* use, Nesting& nesting) {
    // The size on the `use` wins over the element's own, and without either the side is 100% of
    // the viewport around. Both sides are read before the new viewport is entered, as percentages
    // refer to the outer one.
    const auto side = [&](std::string_view name, double whole) {
        const std::string_view own = element.get(name, "100%");
        return parseLength(use != nullptr ? use->get(name, own) : own, whole);
    };
    const Size size{side("width", nesting.viewport().width), side("height", nesting.viewport().height)};
    const std::string_view overflow = element.get("overflow");
    nesting.enter({.viewport = size, .crops = overflow != "visible" && overflow != "auto"});
    if (element.has("viewBox")) {
        const Rect viewBox = parseViewBox(element.get("viewBox"));
        nesting.enter({.pose = {fitViewBox(viewBox, size, element.get("preserveAspectRatio"))},
                       .viewport = Size{viewBox.width, viewBox.height}});
    }
}

} // namespace

int ClassCompiler::compile(const Element& root) {
    // Must precede the lookup below: a class that contains itself is in `compiled_` already, and
    // would get its index back instead of the error.
    const Expansion expansion(expanding_, root);
    const auto [entry, added] = compiled_.emplace(&root, static_cast<int>(draft_.timelines.size()));
    const int index = entry->second;
    if (!added) {
        return index;
    }
    // The slot is taken before the children are compiled, since they append timelines of their
    // own: the first class gets 0 and its nested clips 1 and up. The result is stored by index, as
    // that growth may move the vector's contents.
    draft_.timelines.emplace_back();
    problems_.guard(root.location, [&] {
        if (root.hasAny({"data-name", "data-class", "data-frames", "data-keys", "data-hit", "transform"})) {
            problems_.add(root.location, "a class is named by its file, and placed and moved by what uses it");
        }
        const RootView view = viewOf(root);
        Setting inside{.crop = view.box};
        inside.nesting.enter({&root, {view.matrix, parseLength(root.get("opacity", "1"), 1)}, view.viewport});
        TimelineBuilder clip(sources_, draft_.recipes, problems_);
        Timeline timeline = beginTimeline(root, inside, clip.frames());
        timeline.className = root.location.file.stem();
        timeline.button = root.has("data-button");
        timeline.handCursor = root.get("cursor") == "pointer";
        timeline.hidden = root.get("visibility") == "hidden";
        timeline.takesInput = root.get("pointer-events") != "none";
        visitChildren(root, inside, clip);
        draft_.timelines[static_cast<std::size_t>(index)] = clip.finish(std::move(timeline));
    });
    return index;
}

Timeline ClassCompiler::beginTimeline(const Element& traits, Setting& inside, Frames& frames) {
    Timeline timeline{.className = std::string(traits.get("data-class")), .plays = traits.has("data-play")};
    // A bad attribute skips those after it, but the timeline still goes back with what was read,
    // so its contents are compiled and their problems are found too.
    problems_.guard(traits.location, [&] {
        if (traits.has("data-length")) {
            frames.fixLength(traits.get("data-length"));
        }
        frames.addLabels(traits.get("data-labels"));
        if (traits.has("data-mask")) {
            timeline.mask = readMask(traits.get("data-mask"));
        }
        inside.fineness *= parseNumber(traits.get("data-resolution", "1"));
        if (sources_.classes().contains(timeline.className)) {
            throw MarkupError(fmt::format("the class \"{}\" already has a file", timeline.className));
        }
    });
    return timeline;
}

void ClassCompiler::visitChildren(const Element& parent, const Setting& setting, TimelineBuilder& clip) {
    for (const Element& child : parent.children) {
        if (isDrawn(child)) {
            visit({child}, setting, clip);
        }
    }
}

void ClassCompiler::visit(const Visit& visit, const Setting& outer, TimelineBuilder& clip) {
    const Element& element = visit.element;
    problems_.guard(element.location, [&] {
        if (visit.use == nullptr && isPlainArt(element)) {
            clip.draw(element, outer, false);
            return;
        }
        Setting setting = enter(element, outer, clip.frames());
        // `addClip` has dealt with the clip attributes and flags of an absorbed element; handling
        // them again could nest a second clip in the first.
        if (!visit.absorbed) {
            if (isClip(element)) {
                addClip(visit, std::move(setting), clip);
                return;
            }
            if (shapesTimeline(element) || element.has("data-button")) {
                problems_.add(element.location, "this has a clip's attributes, but no data-name or data-length");
            }
            applyFlags(element, setting);
        }
        addContent(visit, setting, clip);
    });
}

void ClassCompiler::addClip(const Visit& visit, Setting setting, TimelineBuilder& parent) {
    const Element& element = visit.element;
    Element traits{.attributes = element.attributes, .location = element.location};
    if (const Element* absorbed = absorbedBy(element)) {
        // `insert` keeps what is there, so the `use` wins: its `data-length` of 10 beats 20 on the
        // drawing.
        traits.attributes.insert(absorbed->attributes.begin(), absorbed->attributes.end());
    }
    applyFlags(traits, setting);
    Placement placement{.name = std::string(traits.get("data-name")),
                        .button = traits.has("data-button"),
                        .handCursor = traits.get("cursor") == "pointer"};

    const bool isForeign = element.tag == "g" && element.has("data-class") && element.children.empty();
    if (isForeign || placesClass(element) || element.has("data-box")) {
        if (shapesTimeline(element) || (!isForeign && element.has("data-class"))) {
            throw MarkupError("an instance or a text field has no timeline of its own to describe");
        }
        if (isForeign) {
            placement.content = ForeignClip{std::string(element.get("data-class"))};
        } else if (element.has("data-box")) {
            placement.content = textField(element, setting);
        } else {
            placement.content = LocalClip{compile(sources_.resolve(element, element.get("href")))};
        }
    } else {
        // Only nesting and fineness go in. Spans, motion, crop and flags stay in `setting`, which
        // places the clip in its parent, and would otherwise take effect twice.
        Setting inside{.nesting = setting.nesting, .fineness = setting.fineness};
        inside.nesting.moveOriginHere();
        TimelineBuilder clip(sources_, draft_.recipes, problems_);
        Timeline timeline = beginTimeline(traits, inside, clip.frames());
        addContent(visit, inside, clip);
        draft_.timelines.push_back(clip.finish(std::move(timeline)));
        // Inner clips were pushed first: in a draft of 4 timelines, two of them get 4 and 5, and
        // this one 6.
        placement.content = LocalClip{static_cast<int>(draft_.timelines.size()) - 1};
    }
    parent.place(std::move(placement), setting);
}

void ClassCompiler::addContent(const Visit& reached, const Setting& setting, TimelineBuilder& clip) {
    const Element& element = reached.element;
    if (element.has("data-hit")) {
        clip.place({.content = readHitArea(element, setting.nesting.viewport())}, setting);
    } else if (element.has("data-box")) {
        clip.place({.content = textField(element, setting)}, setting);
    } else if (element.tag == "use") {
        const Element& target = sources_.resolve(element, element.get("href"));
        // The target stays marked until its visit returns, so a loop through several uses is
        // caught, while two uses side by side are fine.
        const Expansion expansion(expanding_, target);
        if (isDrawn(target) || target.tag == "symbol") {
            visit({target, &element, absorbedBy(element) != nullptr}, setting, clip);
        }
    } else if (element.is({"symbol", "svg"})) {
        Setting inside = setting;
        enterViewport(element, reached.use, inside.nesting);
        visitChildren(element, inside, clip);
    } else if (element.tag == "g") {
        visitChildren(element, setting, clip);
    } else {
        clip.draw(element, setting, true);
    }
}

TextArt ClassCompiler::textField(const Element& text, const Setting& setting) {
    TextArt art = readTextField(text, setting.nesting);
    if (!art.literal) {
        // The outermost layer is the root that `compile` entered with itself as `styled`, so
        // translators see the class being compiled even when the text comes from another file. The
        // place then reads like "Door, box 120x40, size 18".
        const std::string className = setting.nesting.layers().front()->styled->location.file.stem();
        draft_.phrases.push_back(
            {{art.english, art.context},
             std::string(text.get("data-note")),
             fmt::format("{}, box {:g}x{:g}, size {:g}", className, art.box.width, art.box.height, art.size),
             text.location});
    }
    return art;
}

/// A `use` that is a clip, and the nameless drawing it places, are one clip: the drawing brings the frames and the
/// `use` the name.
const Element* ClassCompiler::absorbedBy(const Element& element) {
    if (element.tag != "use" || !isClip(element) || placesClass(element)) {
        return nullptr;
    }
    const Element& target = sources_.resolve(element, element.get("href"));
    // A `use` named "door" of a `g` with only a `data-length` gives one clip with that length. If
    // the `g` has a name, frames or keys of its own, it keeps them inside the clip of the `use`.
    const bool standsAlone = target.hasAny({"data-name", "data-frames", "data-keys"}) || placesClass(target) ||
                             (target.has("data-class") && target.children.empty());
    return standsAlone ? nullptr : &target;
}

bool ClassCompiler::isPlainArt(const Element& element) {
    // It counts as mark-up until known, which sends a drawing that contains itself down the path that reports it.
    const auto [entry, added] = plainArt_.emplace(&element, false);
    // Each element is judged once. The recursion may insert more entries, which leaves `entry`
    // valid, as iterators of a map survive insertion.
    if (added && !hasMarkup(element)) {
        bool plain = std::ranges::all_of(element.children,
                                         [this](const Element& child) { return !isDrawn(child) || isPlainArt(child); });
        if (element.tag == "use") {
            problems_.guard(element.location,
                            [&] { plain = isPlainArt(sources_.resolve(element, element.get("href"))); });
        }
        entry->second = plain;
    }
    return entry->second;
}

} // namespace qm::bake
