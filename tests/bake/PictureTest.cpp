/*
 * Checks the pictures that the baker renders from drawings: their pixels, their sizes, which of
 * them are shared and which are rendered again. Pictures have two pixels to a stage unit, hence
 * 1600 by 960 for a full stage. Most comparisons go through a screenshot of the stage, so they
 * also cover how the runtime places a picture.
 */
#include "Bakery.h"

#include "runtime/draw/Cairo.h"

namespace qm::bake {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using Pictures = Bakery;

TEST_F(Pictures, ARoomDrawsAsItsArtistSawIt) {
    const fs::path fixture = QUILLMARK_SOURCE_DIR "/tests/bake/room";
    write("Shop/Room.svg", test::contentOf(fixture / "Room.svg"));
    show("Room");
    EXPECT_THAT(bundle->picture(0), FieldsAre(_, 1600, 960, true, _));

    // Each expected pixel is the mean of eight by eight.
    const Bitmap expected(cairo_image_surface_create_from_png((fixture / "expected.png").c_str()));
    // The screenshot is eight times as wide and high as the expected image.
    const Screenshot drawn(stage);
    int worst = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            std::uint32_t mean = 0;
            for (const int shift : {0, 8, 16}) {
                std::uint32_t sum = 0;
                // One counter walks the block row by row: cell 13 is 5 across and 1 down. The
                // channels are summed apart, so no carry spills from one into the next.
                for (int cell = 0; cell < 64; ++cell) {
                    sum += drawn.pixel(8 * x + cell % 8, 8 * y + cell / 8) >> shift & 0xff;
                }
                mean |= sum / 64 << shift;
            }
            worst = std::max(worst, colourDistance(mean, reinterpret_cast<std::uint32_t*>(expected.row(y))[x]));
        }
    }
    // An image that could not be read has no width, and the loops above would then pass without
    // comparing anything.
    EXPECT_EQ(expected.width(), 200);
    EXPECT_LE(worst, 8);
}

TEST_F(Pictures, AreTrimmedSharpSharedAndOnWholePixels) {
    draw("Shop/A.svg", R"x(
        <rect x="-50" width="60" height="10"/><rect x="10" width="10" height="10" fill="red"/>
        <circle data-name="one" r="5" transform="translate(100 100)"/>
        <circle data-name="same" r="5" transform="translate(200 100)"/>
        <circle data-name="between" r="5" transform="translate(300.2 100)"/>
        <g transform="scale(3)"><circle data-name="large" r="5"/></g>
        <circle data-name="grows" r="5" data-keys="1: scale 1; 2: scale 2"/>
        <circle data-name="fine" r="5" data-resolution="4"/>
        <circle data-name="blank" r="5" fill="none"/>)x");
    const Clip& clip = show("A");
    // Returns the address of the picture, so that sharing can be told from mere likeness.
    const auto pictureOf = [&](const Clip& owner) { return &bundle->picture(owner.children()[0]->picture()->picture); };
    // The two rectangles become one picture. What lies left of the stage is cut off, which leaves
    // 20 by 10 units, or 40 by 20 pixels.
    EXPECT_THAT(*pictureOf(clip), FieldsAre(_, 40, 20, true, _));
    // A circle of radius 5 is 20 pixels wide. Scaled by 3 it needs 60, a growing one is drawn for
    // its largest scale, and a resolution of 4 gives 80. The one at 300.2 spans pixels 590.4 to
    // 610.4, so it is widened to 590 to 611, which is 21.
    for (const auto& [name, width] :
         {std::pair{"one", 20}, {"between", 21}, {"large", 60}, {"grows", 40}, {"fine", 80}}) {
        EXPECT_THAT(*pictureOf(clip[name]), FieldsAre(_, width, _, false, _)) << name;
    }
    EXPECT_EQ(pictureOf(clip["same"]), pictureOf(clip["one"]));
    // Pixel 590 is 295 on the stage: the picture starts on a whole pixel though the circle does
    // not.
    EXPECT_NEAR(clip["between"].stageBounds().x, 295, 1e-5);
    EXPECT_TRUE(clip["blank"].children().empty());
}

TEST_F(Pictures, CuttingADrawingIntoClipsDoesNotChangeIt) {
    draw("kit/kit.svg", R"x(<defs>
        <filter id="noise" x="-1" y="-1" width="3" height="3"><feTurbulence baseFrequency=".05"/>
          <feComposite in2="SourceGraphic" operator="atop"/></filter>
        <filter id="far" x="-1" y="-1" width="4" height="4"><feGaussianBlur stdDeviation="6"/><feOffset dx="25"/></filter>
        <symbol id="tile" overflow="visible"><rect x="-5" width="100%" height="50%" fill="currentColor"/></symbol>
        <symbol id="porthole" viewBox="0 0 10 10"><circle cx="5" cy="5" r="6"/></symbol></defs>)x");
    // The mark goes into four elements. Left empty, they stay part of the surrounding picture;
    // with a length, they become clips, also the one inside a filtered group.
    const auto drawing = [](const std::string& mark) {
        return R"x(<g transform="translate(130 70) scale(1.5)" color="#3c6" fill="#c63">
            <g filter="url(#noise)"><rect width="20" height="20"/>
              <rect )x" +
               mark + R"x( width="20" height="20" transform="translate(30)"/></g>
            <use )x" +
               mark + R"x( href="#tile" x="60" width="30" height="40" opacity=".5"/>
            <use )x" +
               mark + R"x( href="#porthole" y="30" width="40" height="40"/>
            <rect )x" +
               mark + R"x( x="50" y="25" width="30" height="25" filter="url(#far)"/></g>)x";
    };
    const std::string closeUp = R"(viewBox="100 60 200 120" width="800" height="480")";
    draw("Shop/Whole.svg", drawing(""), closeUp);
    draw("Shop/Cut.svg", drawing(R"(data-length="1")"), closeUp);
    Clip& first = show("Whole");
    const Screenshot whole(stage);
    // The first drawing has to go before the second is captured, or both would be in the picture.
    // One bake holds both classes, so nothing is baked again.
    first.remove();
    stage.root().addChild(library.getClass("Cut"));
    const Screenshot cut(stage);
    int worst = 0;
    // Every third pixel both ways, or about a ninth of them, is compared.
    for (int y = 1; y < 960; y += 3) {
        for (int x = 1; x < 1600; x += 3) {
            worst = std::max(worst, colourDistance(whole.pixel(x, y), cut.pixel(x, y)));
        }
    }
    EXPECT_LE(worst, 12);
    // Pixel 1000 by 200 is the point 225 by 85 of the drawing, and 400 is 110 down. The tile runs
    // from 70 to 100, its box to 130, so only the first point is on it.
    EXPECT_GT(colourDistance(whole.pixel(1000, 200), whole.pixel(1000, 400)), 40) << "the tile is half its box high";
}

// Three gradients share the id paint: red in the kit, green in the bundle's library and blue in
// the room itself. A shape brought in by reference must keep the paint of the file it was written
// in.
TEST_F(Pictures, AReferenceMeansWhatItMeantInItsOwnFile) {
    const auto paint = [](const std::string& id, const std::string& colour) {
        return "<linearGradient id='" + id + "'><stop stop-color='" + colour + "'/></linearGradient>";
    };
    const std::string square = "width='20' height='20' fill='url(#paint)'";
    draw("kit/paint.svg", paint("paint", "#f00"));
    draw("kit/shapes.svg", "<rect id='ofKit' " + square + "/>");
    draw("Shop/lib/paint.svg", paint("paint", "#0f0"));
    draw("Shop/lib/shapes.svg", "<rect id='ofLib' " + square + "/>");
    draw("Shop/rooms/A.svg", paint("paint", "#00f") + "<use href='#ofKit'/><use href='#ofLib' x='30'/><rect x='60' " +
                                 square + "/><use href='../lib/shapes.svg#ofLib' x='90'/>");
    show("A");
    // The squares are 20 wide and start at 0, 30, 60 and 90, so the samples hit them in their
    // middles.
    EXPECT_THAT((std::array{colourAt(10, 10), colourAt(40, 10), colourAt(70, 10), colourAt(100, 10)}),
                ElementsAre(0xff0000, 0x00ff00, 0x0000ff, 0x00ff00));

    // A flattened copy needs none of those files.
    Problems problems;
    writeFlattened(folder / "Shop/rooms/A.svg", folder / "Flat.svg", workshop, problems);
    fs::remove_all(folder / "Shop");
    fs::remove_all(folder / "kit");
    write("Shop/Flat.svg", test::contentOf(folder / "Flat.svg"));
    // The earlier bundle is still held, so the ids compare the picture from before with the one
    // baked from the flattened copy alone.
    EXPECT_EQ(baked()->picture(0).id, bundle->picture(0).id);
}

TEST_F(Pictures, OnlyThoseThatUseAChangedDrawingAreRenderedAgain) {
    // Counts the files in the cache, which grows by one for a newly rendered picture and keeps the
    // old ones.
    const auto rendered = [&] { return std::distance(fs::directory_iterator(workshop.cache), {}); };
    const auto drawLib = [&](const std::string& colour) {
        draw("Shop/lib/a.svg",
             "<rect id='kept' width='9' height='9'/><circle id='edited' r='9' fill='" + colour + "'/>");
    };
    drawLib("#f00");
    draw("Shop/A.svg", "<use href='#kept'/><use data-name='lamp' href='#edited' x='50' y='50'/>");
    baked();
    EXPECT_EQ(rendered(), 2);
    drawLib("#0f0");
    draw("Shop/A.svg", "<use href='#kept'/><use data-name='moved' href='#edited' x='90' y='50'/>");
    show("A");
    // Only the recoloured circle adds a file. The new name and place of its clip do not matter,
    // and the untouched rectangle is reused.
    EXPECT_EQ(rendered(), 3);
    EXPECT_EQ(colourAt(90, 50), 0x00ff00);
}

} // namespace
} // namespace qm::bake
