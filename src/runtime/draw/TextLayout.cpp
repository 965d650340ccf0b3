/*
 * Shapes a text with Pango, finds the size at which it fits its box and draws it with Cairo. The
 * constructor does all the measuring, and its order matters: text and break rules first, then the
 * size, then the balancing of East Asian lines, then their places and the hash, each step reading
 * the `PangoLayout` as the last one left it. Pango decides where lines break, while their spacing
 * and alignment are worked out here. Afterwards only the bitmap changes, made on demand for the
 * scale asked for.
 */
#include "runtime/draw/TextLayout.h"

#include "runtime/Utf8.h"
#include "runtime/draw/Hash.h"

#include <pango/pangocairo.h>

namespace qm {
namespace {

constexpr double kShrinkStep = 0.5;
/// From the middle of a line down to its baseline, in sizes: it centres capitals and ideographs alike.
constexpr double kBaselineDrop = 0.36;

/// Named for each script: left to itself the font matcher picks any face that has the glyphs.
const char* familiesFor(Language language) {
    switch (language) {
    case Language::Arabic:
        return "Noto Naskh Arabic,Noto Serif";
    case Language::Japanese:
        return "Noto Serif,Noto Serif CJK JP";
    case Language::Korean:
        return "Noto Serif,Noto Serif CJK KR";
    case Language::ChineseSimplified:
        return "Noto Serif,Noto Serif CJK SC";
    case Language::ChineseTraditional:
        return "Noto Serif,Noto Serif CJK TC";
    // `fitsAt` allows italics just for languages that get this list, so one that is given a list
    // of its own loses them.
    default:
        return "Noto Serif,Noto Naskh Arabic,Noto Serif CJK SC";
    }
}

// The caller owns the layout that is returned. The layout holds its own reference to the context,
// and the context its own copy of the options, so both are released here.
PangoLayout* newLayout(Language language) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Unhinted, so that a text breaks and fits the same way at every window size.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Rounded positions would add up to a different line width at different sizes.
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string(std::string(infoOf(language).tag).c_str()));
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    return layout;
}

bool isEastAsian(Language language) {
    return language == Language::Japanese || language == Language::Korean || language == Language::ChineseSimplified ||
           language == Language::ChineseTraditional;
}

// Forbids breaks from byte `start` up to, but not including, byte `end`. The list takes over the
// attribute.
void keepWhole(PangoAttrList* attributes, std::size_t start, std::size_t end) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
    whole->start_index = guint(start);
    whole->end_index = guint(end);
    pango_attr_list_insert(attributes, whole);
}

/// Korean has spaces between its words, yet the standard rules would break a line between any two syllables.
void keepKoreanWordsWhole(PangoAttrList* attributes, const std::string& text) {
    for (std::size_t start = 0; start < text.size();) {
        // The last word has no separator after it, and `npos` becomes the text's end. Two
        // syllables of three bytes, a space and one more syllable give 0 to 6 and 7 to 10; `start`
        // is then 11, which ends the loop.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        keepWhole(attributes, start, end);
        start = end + 1;
    }
}

/// Japanese writes a borrowed word in katakana, and a line may break anywhere else, but not in the middle of one.
void keepKatakanaWordsWhole(PangoAttrList* attributes, const std::string& text) {
    // The long vowel mark 0x30fc belongs to a word. The middle dot 0x30fb, just before it, is left
    // out, so a line may still break at the dot between two words.
    const auto isKatakana = [](gunichar c) { return (c >= 0x30a1 && c <= 0x30fa) || c == 0x30fc; };
    std::size_t wordStart = std::string::npos;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const std::size_t offset = std::size_t(at - text.c_str());
        if (isKatakana(g_utf8_get_char(at))) {
            // `npos` is the largest value, so the first katakana of a word sets the start and the
            // later ones leave it.
            wordStart = std::min(wordStart, offset);
        } else if (wordStart != std::string::npos) {
            keepWhole(attributes, wordStart, offset);
            wordStart = std::string::npos;
        }
    }
    // A word that ends the text has no other character after it to close it.
    if (wordStart != std::string::npos) {
        keepWhole(attributes, wordStart, text.size());
    }
}

// `text` must be the very string set in the layout, as the ranges count its bytes. Other languages
// get an empty list and break by the standard rules.
void keepWordsWhole(PangoLayout* layout, Language language, const std::string& text) {
    PangoAttrList* attributes = pango_attr_list_new();
    if (language == Language::Korean) {
        keepKoreanWordsWhole(attributes, text);
    } else if (language == Language::Japanese) {
        keepKatakanaWordsWhole(attributes, text);
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

// Pango counts in 1024ths of a unit: 2048 becomes 2.
Rect toRect(const PangoRectangle& box, Point origin = {}) {
    return {origin.x + pango_units_to_double(box.x), origin.y + pango_units_to_double(box.y),
            pango_units_to_double(box.width), pango_units_to_double(box.height)};
}

} // namespace

void TextLayout::Unref::operator()(PangoLayout* layout) const {
    g_object_unref(layout);
}

TextLayout::TextLayout(std::string text, Language language, const TextArt& art)
    : text_(std::move(text)), language_(language), art_(art), layout_(newLayout(language)) {
    // A text never has more characters than bytes, so this limit by itself cuts nothing off.
    const std::string valid = firstCharacters(text_, int(text_.size()));
    pango_layout_set_text(layout_.get(), valid.c_str(), -1);
    pango_layout_set_width(layout_.get(), pango_units_from_double(art_.box.width));
    // A word wider than the box is not broken; it sticks out, and `fitsAt` sees that by the width.
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD);
    keepWordsWhole(layout_.get(), language, valid);
    bool fits = fitsAt(art_.size);
    while (!fits && size_ > kSmallestSize) {
        // Takes off 4 percent or half a unit, whichever is more: 30 goes to 28.8, but 12 to 11.5.
        // The lower bound makes the last try exactly `kSmallestSize`, which ends the loop.
        fits = fitsAt(std::max(kSmallestSize, std::min(size_ - kShrinkStep, size_ * 0.96)));
    }
    // Needs the final font, as the breaks depend on it. A text that overflows is left as it is.
    if (fits && isEastAsian(language)) {
        balanceLines();
    }
    lacksGlyphs_ = pango_layout_get_unknown_glyphs_count(layout_.get()) > 0;
    overflows_ = !fits || lacksGlyphs_;
    placeLines();
    // The box and the alignment enter only through `ink_`, so this comes after `placeLines`.
    hash_ = hashOf(text_, language_, size_, art_.weight, art_.italic, art_.colour, art_.outlineColour,
                   art_.outlineWidth, ink_);
}

double TextLayout::lineHeight() const {
    return size_ * (language_ == Language::Arabic ? 1.45 : 1.25);
}

// Leaves `size_` and the layout's font at the size tried, even when it does not fit: the
// constructor goes on from the last try.
bool TextLayout::fitsAt(double size) {
    size_ = size;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, familiesFor(language_));
    pango_font_description_set_weight(font, PangoWeight(art_.weight));
    // Arabic and the East Asian scripts have no italics, and a slant made up for them looks broken.
    const bool upright = std::string_view(familiesFor(language_)) != familiesFor(Language::English);
    pango_font_description_set_style(font, art_.italic && !upright ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size is in the field's own units; a plain one would be in points and depend on a
    // resolution.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font);
    pango_font_description_free(font);

    PangoRectangle extent;
    pango_layout_get_extents(layout_.get(), nullptr, &extent);
    const int lines = pango_layout_get_line_count(layout_.get());
    // The last line counts with its size alone: three lines at size 20 need 2 * 25 + 20 = 70. The
    // hundredth forgives rounding to Pango's units.
    return toRect(extent).width <= art_.box.width + 0.01 && (lines - 1) * lineHeight() + size <= art_.box.height;
}

std::vector<std::string> TextLayout::lines() const {
    const std::string_view text = pango_layout_get_text(layout_.get());
    std::vector<std::string> lines;
    for (int i = 0; i < pango_layout_get_line_count(layout_.get()); ++i) {
        // Start and length are bytes in the layout's own text, which need not equal `text_`.
        const PangoLayoutLine* line = pango_layout_get_line_readonly(layout_.get(), i);
        lines.emplace_back(text.substr(std::size_t(line->start_index), std::size_t(line->length)));
    }
    return lines;
}

void TextLayout::balanceLines() {
    // A script that breaks between any two characters would leave a last line of one or two. The narrowest width that
    // keeps the number of lines shares them out evenly.
    const int lines = pango_layout_get_line_count(layout_.get());
    if (lines < 2) {
        return;
    }
    int fitting = pango_layout_get_width(layout_.get());
    int tooNarrow = fitting / lines;
    // Halves the gap down to a quarter of a unit. Three lines in a width of 300 start between 100
    // and 300: if 200 still gives three lines it becomes `fitting`, otherwise `tooNarrow`.
    while (fitting - tooNarrow > PANGO_SCALE / 4) {
        const int width = (fitting + tooNarrow) / 2;
        pango_layout_set_width(layout_.get(), width);
        (pango_layout_get_line_count(layout_.get()) == lines ? fitting : tooNarrow) = width;
    }
    // The last width tried may have been too narrow, so the one known to keep the line count is
    // set again.
    pango_layout_set_width(layout_.get(), fitting);
}

void TextLayout::placeLines() {
    const int lines = pango_layout_get_line_count(layout_.get());
    // Centred, the middles spread evenly about the box's: three lines at size 20 around 100 lie at
    // 75, 100 and 125.
    const double firstMiddle =
        art_.top ? art_.box.y + size_ * 0.6 : art_.box.centre().y - (lines - 1) * lineHeight() / 2;
    for (int i = 0; i < lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout_.get(), i);
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_line_get_extents(line, &ink, &logical);
        const double width = toRect(logical).width;

        // A text that reads from the right starts at the right, as a heading must stand over its paragraph.
        const bool fromTheRight = line->resolved_dir == PANGO_DIRECTION_RTL;
        const bool hangsRight = art_.align == TextArt::Align::End || fromTheRight;
        // The part of the free width left of the line. In a box 200 wide a line of 120 starts at
        // 0, 40 or 80. The box's width is used, not the layout's, which balancing may have
        // narrowed.
        const double share = art_.align == TextArt::Align::Middle ? 0.5 : hangsRight ? 1 : 0;

        const double middle = firstMiddle + i * lineHeight();
        const Point start{art_.box.x + (art_.box.width - width) * share, middle + size_ * kBaselineDrop};
        baselines_.push_back(start);
        // Pango gives the ink relative to the line's start on its baseline.
        ink_ = ink_.united(toRect(ink, start));
        // Each line overwrites it, so the last one's stays. From the right, 2.5 is the caret's
        // width of 1.5 and the same gap of 1.
        caret_ = {fromTheRight ? start.x - 2.5 : start.x + width + 1, middle - size_ * 0.55, 1.5, size_ * 1.1};
    }
    // Half of the outline lies outside the letters, and one unit more leaves room for soft edges.
    // A blank text keeps an empty rectangle instead of growing one.
    if (!ink_.empty()) {
        ink_ = wholePixels(ink_.grown(art_.outlineWidth / 2 + 1));
    }
}

// The reference is to the kept bitmap, so a later call at another scale replaces what it shows.
const Bitmap& TextLayout::bitmap(Point scale) const {
    if (bitmap_ && scale == bitmapScale_) {
        return bitmap_;
    }
    bitmapScale_ = scale;
    bitmap_ = Bitmap(CAIRO_FORMAT_ARGB32, int(std::ceil(ink_.width * scale.x)), int(std::ceil(ink_.height * scale.y)));
    const Context owner = bitmap_.context();
    cairo_t* context = owner.get();
    cairo_scale(context, scale.x, scale.y);
    // Brings the ink's corner to pixel 0, 0, so that the drawing below can use the field's
    // coordinates.
    cairo_translate(context, -ink_.x, -ink_.y);
    // As outlines, not as cached glyphs: those snap to whole pixels and space unevenly.
    for (std::size_t i = 0; i < baselines_.size(); ++i) {
        // Puts each baseline on a whole pixel row: 17.3 below the ink's top at scale 1.5 is row
        // 25.95, drawn at 26. Across, nothing is rounded.
        cairo_move_to(context, baselines_[i].x, std::round((baselines_[i].y - ink_.y) * scale.y) / scale.y + ink_.y);
        pango_cairo_layout_line_path(context, pango_layout_get_line_readonly(layout_.get(), int(i)));
    }
    if (art_.outlineWidth > 0) {
        setColour(context, art_.outlineColour);
        cairo_set_line_width(context, art_.outlineWidth);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path of all lines for the fill, which then covers the inner half of the
        // outline.
        cairo_stroke_preserve(context);
    }
    setColour(context, art_.colour);
    cairo_fill(context);
    return bitmap_;
}

} // namespace qm
