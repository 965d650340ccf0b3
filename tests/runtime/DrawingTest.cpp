#include "StageFixture.h"

#include "runtime/TextField.h"
#include "runtime/draw/Cairo.h"
#include "runtime/draw/PictureCache.h"
#include "runtime/draw/Renderer.h"

#include <cstring>
#include <random>
#include <string_view>

namespace qm {
namespace {

std::string pngOf(const Bitmap& bitmap) {
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    cairo_surface_write_to_png_stream(bitmap.get(), append, &png);
    return png;
}

/// A red disc that fills 80 by 80 pixels.
PictureFile disc() {
    const Bitmap bitmap(CAIRO_FORMAT_ARGB32, 80, 80);
    const Context context = bitmap.context();
    cairo_arc(context.get(), 40, 40, 40, 0, 2 * M_PI);
    setColour(context.get(), 0xff0000);
    cairo_fill(context.get());
    return {.bytes = pngOf(bitmap), .width = 80, .height = 80, .id = 1};
}

/// A 40 by 40 square, red in its top half and clear in the other.
PictureFile halved() {
    const Bitmap bitmap(CAIRO_FORMAT_ARGB32, 40, 40);
    const Context context = bitmap.context();
    cairo_rectangle(context.get(), 0, 0, 40, 20);
    setColour(context.get(), 0xff0000);
    cairo_fill(context.get());
    return {.bytes = pngOf(bitmap), .width = 40, .height = 40, .id = 5};
}

/// Pixels of every shade and strength, premultiplied, with clear and solid patches among them, as a picture's file.
PictureFile speckled(int width, int height) {
    const Bitmap bitmap(CAIRO_FORMAT_ARGB32, width, height);
    std::mt19937 random(11);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bitmap.row(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = (x / 12 + y / 12) % 3 == 0 ? (x / 12) % 2 * 255 : random() % 256;
            std::uint32_t pixel = alpha << 24;
            for (const int shift : {0, 8, 16}) {
                pixel |= (random() % (alpha + 1)) << shift;
            }
            row[x] = pixel;
        }
    }
    cairo_surface_mark_dirty(bitmap.get());
    return {.bytes = pngOf(bitmap), .width = width, .height = height, .id = 4};
}

/// Filtering rounds a little differently under different clips.
bool alike(std::uint32_t a, std::uint32_t b) {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)) <= 3;
    });
}

/// A canvas that one renderer brings up to date frame after frame, as a window's is.
class RedrawnCanvas {
public:
    RedrawnCanvas(Stage& stage, int width, int height)
        : stage_(stage), width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height)),
          renderer_(stage) {}

    std::vector<PixelRect> draw() { return renderer_.draw({pixels_.data(), width_, height_, 4 * width_}); }
    std::uint32_t at(int x, int y) const { return pixels_[std::size_t(y * width_ + x)] & 0xffffff; }
    void mark(int x, int y, std::uint32_t colour) { pixels_[std::size_t(y * width_ + x)] = colour; }
    /// Whether it shows what drawing the whole stage afresh shows.
    bool matchesAFreshDrawing() const {
        const Screenshot whole(stage_, width_, height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (!alike(at(x, y), whole.pixel(x, y))) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    Stage& stage_;
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    Renderer renderer_;
};

class DrawingTest : public StageFixture {
protected:
    DrawingTest() {
        const Placement sign{.content = TextArt{.english = "Pay {coins} coins", .box = {0, 0, 130, 20}},
                             .name = "txt",
                             .spans = {{1, 1}}};
        const auto picture = [](int index) {
            return Placement{.content = PictureArt{index, {0, 0, 40, 40}}, .spans = {{1, 1}}};
        };
        // A disc that the timeline itself carries across, as a pendulum swings.
        Placement swinging = picture(0);
        swinging.spans = {{1, 3}};
        swinging.poses = {Pose{}, Pose{Matrix::translation(30, 10)}, Pose{Matrix::translation(60, 0)}};
        load({.timelines = {{.className = "Disc", .placements = {picture(0)}},
                            {.className = "Swing", .length = 3, .placements = {swinging}},
                            {.className = "Damaged", .placements = {picture(1), picture(2)}},
                            {.className = "Sign", .placements = {sign}},
                            {.className = "Speckled",
                             .placements = {{.content = PictureArt{3, {0, 0, 48, 36}}, .spans = {{1, 1}}}}},
                            {.className = "Halved",
                             .placements = {{.content = PictureArt{4, {-20, -20, 40, 40}}, .spans = {{1, 1}}}}},
                            {.className = "Round",
                             .placements = {{.content = PictureArt{0, {-20, -20, 40, 40}}, .spans = {{1, 1}}}}}},
              .pictures = {disc(),
                           {disc().bytes.substr(0, 60), 80, 80, false, 2},
                           {"\xff\xd8junk", 80, 80, true, 3},
                           speckled(96, 72),
                           halved()},
              .catalogues = {{Language::German, {{{"Pay {coins} coins", ""}, "{coins} Münzen bezahlen"}}}}});
    }
};

TEST_F(DrawingTest, TapsFollowTheDrawnShape) {
    Clip& ball = show("Disc");
    ball.setPosition({100, 100});
    ball.setScale(2, 2);
    EXPECT_EQ(&stage.pointer().targetAt({140, 140}), &ball);
    EXPECT_EQ(&stage.pointer().targetAt({104, 104}), &stage.root());

    // Overlap is of the boxes, not of the shapes.
    Clip& other = show("Disc");
    other.setPosition({185, 185});
    EXPECT_FALSE(ball.overlaps(other));
    ball.setScale(2.2, 2.2);
    EXPECT_TRUE(ball.overlaps(other));
    EXPECT_EQ(&stage.pointer().targetAt({186, 186}), &stage.root());
}

TEST_F(DrawingTest, GlowsLieOutsideOrInsideTheEdge) {
    Clip& ball = show("Disc");
    ball.setPosition({100, 100});
    ball.setGlow(Glow{.colour = 0x00ff00, .blur = 10});
    const Screenshot outer(stage, 800, 480);
    EXPECT_GT(outer.pixel(98, 120) >> 8 & 0xff, 0x60U);
    EXPECT_EQ(outer.pixel(102, 120), 0xff0000U);

    ball.setGlow(Glow{.colour = 0x00ff00, .blur = 10, .inner = true});
    const Screenshot inner(stage, 800, 480);
    EXPECT_EQ(inner.pixel(98, 120), inner.pixel(0, 0));
    EXPECT_GT(inner.pixel(102, 120) >> 8 & 0xff, 0x60U);
    EXPECT_EQ(inner.pixel(120, 120), 0xff0000U);
}

TEST_F(DrawingTest, ADamagedPictureDrawsNothing) {
    show("Damaged");
    const Screenshot shot(stage, 800, 480);
    EXPECT_EQ(shot.pixel(20, 20), shot.pixel(400, 400));
}

TEST_F(DrawingTest, APictureLaidOverByHandBlendsAsCairoWould) {
    const std::uint32_t ink = Screenshot(stage, 800, 480).pixel(0, 0);
    // Red at half strength over the ink beneath.
    const auto half = [&](std::uint32_t red, int shift) { return (red + (ink >> shift & 0xff) * 0x7f / 255) << shift; };
    const std::uint32_t halfRed = half(0x80, 16) | half(0, 8) | half(0, 0);

    Clip& upright = show("Disc");
    upright.setPosition({100, 100});
    Clip& turned = show("Disc");
    turned.setPosition({300, 100});
    turned.setRotation(30);
    for (Clip* disc : {&upright, &turned}) {
        disc->setAlpha(0.5);
    }
    RedrawnCanvas canvas(stage, 800, 480);
    // Drawn, moved away and back: the second time the turned disc comes from the poses already drawn.
    for (const double x : {300.0, 500.0, 300.0}) {
        turned.setPosition({x, 100});
        canvas.draw();
    }
    EXPECT_TRUE(alike(canvas.at(120, 120), halfRed));
    EXPECT_TRUE(alike(canvas.at(300 + 3, 100 + 20), halfRed));
    EXPECT_EQ(canvas.at(500 + 3, 100 + 20), ink);
    EXPECT_EQ(canvas.at(101, 101), ink);
}

TEST_F(DrawingTest, APictureLaidOverOrTurnedByHandGivesThePixelsThatCairoGives) {
    // Blended, or read between its pixels, by hand eight pixels at a time where the processor can: every shade, clear
    // and solid, in every lane.
    const std::uint32_t ink = Screenshot(stage, 800, 480).pixel(0, 0);
    const PictureFile file = speckled(96, 72);
    const auto read = [](void* bytes, unsigned char* data, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(bytes);
        if (rest.size() < length) {
            return CAIRO_STATUS_READ_ERROR;
        }
        std::memcpy(data, rest.data(), length);
        rest.remove_prefix(length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string_view png = file.bytes.view();
    const Bitmap picture(cairo_image_surface_create_from_png_stream(read, &png));
    ASSERT_TRUE(picture);

    // At the art's own size, two pixels to a unit, where the picture is decoded as it was made.
    constexpr int kWidth = 1600;
    constexpr int kHeight = 960;
    Clip& speckles = show("Speckled");
    struct Pose {
        double rotation;
        double scale;
        std::optional<Mask> window; ///< As a strip of posters slides behind one.
    };
    for (const auto& [rotation, scale, window] :
         {Pose{0, 1}, Pose{23, 1}, Pose{-61.5, 1.7}, Pose{90, 0.8}, Pose{0, 1, Mask{{10, 4.5, 25, 20}}},
          Pose{0, 1, Mask{{-5, 30, 20, 20}}}, Pose{0, 1, Mask{{8, 6, 30, 20}, 6}}}) {
        speckles.setPosition({300, 200});
        speckles.setRotation(rotation);
        speckles.setScale(scale, scale);
        speckles.setMask(window);
        const Screenshot shot(stage, kWidth, kHeight);

        const Bitmap expected(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        const Context context = expected.context();
        setColour(context.get(), ink);
        cairo_paint(context.get());
        cairo_scale(context.get(), 2, 2);
        transform(context.get(), speckles.stageMatrix());
        if (window) {
            const Rect centres = window->box.grown(-window->radius);
            cairo_new_sub_path(context.get());
            cairo_arc(context.get(), centres.right(), centres.y, window->radius, -M_PI_2, 0);
            cairo_arc(context.get(), centres.right(), centres.bottom(), window->radius, 0, M_PI_2);
            cairo_arc(context.get(), centres.x, centres.bottom(), window->radius, M_PI_2, M_PI);
            cairo_arc(context.get(), centres.x, centres.y, window->radius, M_PI, M_PI + M_PI_2);
            cairo_close_path(context.get());
            cairo_clip(context.get());
        }
        cairo_scale(context.get(), 0.5, 0.5);
        cairo_set_source_surface(context.get(), picture.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
        cairo_paint(context.get());
        cairo_surface_flush(expected.get());
        int unlike = 0;
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(expected.row(y));
            for (int x = 0; x < kWidth; ++x) {
                unlike += !alike(shot.pixel(x, y), row[x] & 0xffffff);
            }
        }
        EXPECT_EQ(unlike, 0) << "turned " << rotation << " and scaled " << scale << (window ? " in a window" : "");
    }
}

TEST_F(DrawingTest, PicturesPreparedAheadStayThroughTheNextNewSceneUnlessItDrawsThem) {
    // A strip of two posters, of which one shows at first, as in a carousel's window.
    Clip& strip = show("Disc");
    Clip& later = strip.addChild(library.getClass("Halved"));
    later.setX(500);
    strip.setMask(Mask{{0, 0, 40, 40}});
    const auto pictureIn = [](const Clip& clip) {
        const Clip& art = *clip.children().front();
        return PictureCache::Wanted{art.sharedBundle(), art.picture()->picture};
    };
    const PictureCache::Wanted disc = pictureIn(strip);
    const PictureCache::Wanted halved = pictureIn(later);
    prepareAhead(stage, strip);
    EXPECT_TRUE(stage.pictures().holds(disc) && stage.pictures().holds(halved));

    // Each canvas is a new scene, whose pictures alone are kept; at the art's own size, that the cache is not emptied.
    RedrawnCanvas(stage, 1600, 960).draw();
    EXPECT_TRUE(stage.pictures().holds(disc));
    EXPECT_TRUE(stage.pictures().holds(halved)) << "let go of before it slid in";
    strip.hide();
    RedrawnCanvas(stage, 1600, 960).draw();
    EXPECT_FALSE(stage.pictures().holds(disc) || stage.pictures().holds(halved))
        << "kept after the scene that wanted it";

    // Fetched for a frame, as a scene's pictures are, they go with the next scene that does not show them.
    const std::array both{disc, halved};
    stage.pictures().prefetch(both);
    EXPECT_TRUE(stage.pictures().holds(disc) && stage.pictures().holds(halved));
    RedrawnCanvas(stage, 1600, 960).draw();
    EXPECT_FALSE(stage.pictures().holds(disc) || stage.pictures().holds(halved)) << "kept after a scene that hid them";
}

TEST_F(DrawingTest, RedrawingOnlyWhatChangedGivesTheSamePixelsAsRedrawingAll) {
    RedrawnCanvas canvas(stage, 333, 250);
    std::vector<Clip*> clips;
    for (const char* className : {"Disc", "Sign", "Swing", "Disc", "Sign", "Disc"}) {
        clips.push_back(&show(className));
    }

    std::mt19937 random(7);
    for (int step = 0; step < 150; ++step) {
        Clip& clip = *clips[random() % clips.size()];
        const double amount = double(random() % 1000) / 1000;
        const std::vector<Action> changes{
            [&] {
                clip.setPosition({amount * 90, 60 - amount * 70});
            },
            [&] { clip.setRotation(amount < 0.5 ? 0 : amount * 360); },
            [&] { clip.setScale(0.5 + amount, 0.5 + amount); },
            [&] { clip.setAlpha(amount * 2); },
            [&] { clip.setVisible(amount < 0.8); },
            [&] { clip.setGlow(amount < 0.5 ? std::optional(Glow{.inner = amount < 0.2}) : std::nullopt); },
            [&] {
                clip.setMask(amount < 0.5 ? std::optional(Mask{{5, 5, 25, 25}}) : std::nullopt);
            },
            [&] { clip.bringToFront(); },
            [&] {
                // Into the first clip, or out of it, taking whatever it holds along.
                if (&clip != clips[0]) {
                    ClipPtr moved = clip.detach();
                    (amount < 0.5 ? stage.root() : *clips[0]).addChild(std::move(moved));
                }
            },
            [&] {
                if (clip.textField()) {
                    clip.setText(std::to_string(step));
                }
            },
            [&] { stage.setLanguage(amount < 0.5 ? Language::German : Language::English); },
            [&] { clip.gotoAndStop(1 + int(amount * 3)); },
        };
        changes[random() % changes.size()]();
        canvas.draw();
        ASSERT_TRUE(canvas.matchesAFreshDrawing()) << "step " << step;
    }
    clips[0]->setPosition(clips[0]->position());
    EXPECT_TRUE(canvas.draw().empty());
}

TEST_F(DrawingTest, ALoopRepaintsFromWhatItKeptTheSamePixelsAsDrawnAfresh) {
    Clip& sign = show("Sign");
    sign.setPosition({20, 40});
    Clip& swing = show("Swing");
    swing.setPosition({10, 30});
    swing.setRotation(20);
    RedrawnCanvas canvas(stage, 400, 240);
    canvas.draw();
    // The first round is drawn and kept on trial, and the second laid back from what was kept.
    for (int frame = 0; frame < 9; ++frame) {
        swing.gotoAndStop((frame + 1) % 3 + 1);
        ASSERT_FALSE(canvas.draw().empty());
        ASSERT_TRUE(canvas.matchesAFreshDrawing()) << "frame " << frame;
    }
}

TEST_F(DrawingTest, ATurnTooLongToKeepIsDrawnAfreshBesideALoopThatIsKept) {
    // Sixty large poses of a turning wheel are more than the renderer keeps: each frame draws its own.
    Clip& wheel = show("Disc");
    wheel.setPosition({300, 160});
    wheel.setScale(4, 4);
    Clip& swing = show("Swing");
    swing.setPosition({200, 30});
    swing.setRotation(20);
    RedrawnCanvas canvas(stage, 800, 480);
    canvas.draw();
    for (int frame = 0; frame < 180; ++frame) {
        wheel.setRotation((frame + 1) % 60 * 1.5);
        swing.gotoAndStop((frame + 1) % 3 + 1);
        ASSERT_FALSE(canvas.draw().empty());
        if (frame % 7 == 0 || frame >= 177) {
            ASSERT_TRUE(canvas.matchesAFreshDrawing()) << "frame " << frame;
        }
    }
}

TEST_F(DrawingTest, ATurnTooLargeToKeepWholeGoesOnFromWhatChangedAndOnlyFromThePoseItChangedFrom) {
    // Turned about its middle a quarter at a time, the square fills the same place in each pose.
    Clip& square = show("Halved");
    square.setPosition({400, 240});
    square.setScale(8, 8);
    RedrawnCanvas canvas(stage, 800, 480);
    canvas.draw();
    const auto turnTo = [&](int quarters) {
        square.setRotation(quarters * 90);
        canvas.draw();
        return canvas.matchesAFreshDrawing();
    };
    // A round drawn, one whose changes are kept, and one turned by them alone.
    for (int frame = 0; frame < 12; ++frame) {
        ASSERT_TRUE(turnTo((frame + 1) % 4)) << "frame " << frame;
    }
    // Out of turn, where a change kept on the way to the same pose starts from another.
    for (const int quarters : {2, 3, 1, 2, 0, 1}) {
        ASSERT_TRUE(turnTo(quarters)) << quarters << " quarters";
    }
}

TEST_F(DrawingTest, ALargeTurnThatChangesAlongItsEdgesOnlyGoesOnFromWhatChangedFromItsSecondRound) {
    // Turned a quarter at a time, a disc lands on itself and a halved square changes in half its pixels. Laid over
    // from what changed, a frame leaves what did not change as it was: a mark there stays.
    for (const auto& [name, keptFromTheFirstRound] : {std::pair{"Round", true}, std::pair{"Halved", false}}) {
        Clip& shape = show(name);
        shape.setPosition({400, 240});
        shape.setScale(10, 10);
        RedrawnCanvas canvas(stage, 800, 480);
        canvas.draw();
        for (int quarters = 1; quarters <= 4; ++quarters) {
            shape.setRotation(quarters % 4 * 90);
            canvas.draw();
        }
        constexpr std::uint32_t kMark = 0xff00ff;
        canvas.mark(320, 160, kMark);
        shape.setRotation(90);
        canvas.draw();
        EXPECT_EQ(canvas.at(320, 160) == kMark, keptFromTheFirstRound) << name;
        shape.remove();
    }
}

TEST_F(DrawingTest, WhatChangedWhileItsHolderWasHiddenShowsWhenTheHolderDoes) {
    // Hidden and shown again before the next frame, or across frames.
    for (const bool drawnWhileHidden : {false, true}) {
        Clip& holder = show("Disc");
        Clip& inside = holder.addChild(library.getClass("Swing"));
        RedrawnCanvas canvas(stage, 400, 240);
        canvas.draw();
        holder.hide();
        if (drawnWhileHidden) {
            canvas.draw();
        }
        inside.setPosition({300, 100});
        inside.gotoAndStop(3);
        if (drawnWhileHidden) {
            EXPECT_TRUE(canvas.draw().empty()) << "nothing that shows has changed";
        }
        holder.show();
        canvas.draw();
        EXPECT_TRUE(canvas.matchesAFreshDrawing()) << drawnWhileHidden;
        holder.remove();
    }
}

TEST_F(DrawingTest, TheTextsInAClipThatChangesItsLanguageAreDrawnAfresh) {
    Clip& holder = show("Disc");
    holder.addChild(library.getClass("Sign")).setPosition({10, 60});
    RedrawnCanvas canvas(stage, 400, 240);
    canvas.draw();
    holder.gotoAndStop("german");
    EXPECT_FALSE(canvas.draw().empty());
    EXPECT_TRUE(canvas.matchesAFreshDrawing());
}

TEST_F(DrawingTest, TextFollowsTheLanguageShrinksToFitAndOwnsUpToOverflow) {
    Clip& sign = show("Sign");
    Clip& text = sign["txt"];
    text.setArgument("coins", 100);
    EXPECT_EQ(text.textField()->fittedSize(), 16);

    sign.gotoAndStop("german");
    EXPECT_EQ(text.text(), "100 Münzen bezahlen");
    EXPECT_LT(text.textField()->fittedSize(), 16);
    EXPECT_FALSE(text.textField()->overflows());

    stage.setLanguage(Language::Dutch);
    EXPECT_EQ(text.text(), "Pay 100 coins") << "English where the catalogue has nothing";

    for (const char* unfit : {"A text far too long for a box as small as this one", "\U0010FFFD"}) {
        text.setText(unfit);
        EXPECT_TRUE(text.textField()->overflows()) << unfit;
    }
}

} // namespace
} // namespace qm
