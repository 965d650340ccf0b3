#pragma once

#include "bake/TimelineBuilder.h"
#include "runtime/bundle/BundleContents.h"

#include <set>

namespace qm::bake {

/// A place where a translatable text stands, as translators are told of it.
struct PhraseUse {
    Phrase phrase;
    std::string note;
    std::string place;
    Location location;
};

/// Classes whose pictures have yet to be rendered.
struct Draft {
    std::vector<Timeline> timelines; ///< A `PictureArt` holds an index into `recipes`.
    std::vector<Recipe> recipes;
    std::vector<PhraseUse> phrases;
    decltype(BundleContents::texts) texts;
};

/// Reads the mark-up of class files into a draft. An element it cannot read is a problem, and is left out.
class ClassCompiler {
public:
    ClassCompiler(Sources& sources, Draft& draft, Problems& problems)
        : sources_(sources), draft_(draft), problems_(problems) {}

    /// Compiles the class, and those it places, once; gives its index among the timelines.
    int compile(const Element& root);

private:
    /// An element as it is reached.
    struct Visit {
        const Element& element;
        const Element* use = nullptr; ///< The `use` that brought it here.
        bool absorbed = false;        ///< That `use` is a clip and has taken this element's clip attributes.
    };

    void visit(const Visit& visit, const Setting& outer, TimelineBuilder& clip);
    void visitChildren(const Element& parent, const Setting& setting, TimelineBuilder& clip);
    void addClip(const Visit& visit, Setting setting, TimelineBuilder& parent);
    void addContent(const Visit& visit, const Setting& setting, TimelineBuilder& clip);
    TextArt textField(const Element& text, const Setting& setting);
    Timeline beginTimeline(const Element& traits, Setting& inside, Frames& frames);
    const Element* absorbedBy(const Element& element);
    bool isPlainArt(const Element& element);

    Sources& sources_;
    Draft& draft_;
    Problems& problems_;
    std::map<const Element*, int> compiled_;
    std::map<const Element*, bool> plainArt_;
    std::set<const Element*> expanding_;
};

} // namespace qm::bake
