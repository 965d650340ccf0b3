/*
 * Bakes drawings with timeline, button and text attributes and checks them on the running stage,
 * so the baker and the runtime are tested together. The first two tests show a clip, move it or
 * tap it, and compare places, colours and texts. The last one bakes nothing but faults and reads
 * the report.
 */
#include "Bakery.h"

#include "runtime/TextField.h"

namespace qm::bake {
namespace {

using testing::HasSubstr;
using Markup = Bakery;

TEST_F(Markup, FramesAndKeysPassThroughPlainGroups) {
    // The hand sits inside an unnamed group that has keys of its own, so its expected place
    // combines both motions. The last key, at frame 8, gives the clip its length.
    draw("Shop/A.svg", R"x(
        <rect width="9" height="9" fill="#f00" data-frames="1 game_page-"/>
        <rect width="9" height="9" fill="#0f0" data-frames="2-4"/>
        <g transform="translate(100 100)" data-frames="2-" data-pivot="10 0"
           data-keys="2: rotate 0; 4: rotate 90 y 8; game_page: alpha .5 step">
          <g data-name="hand" transform="translate(30)" data-frames="1-7" data-keys="4: x 0; 8: x 16 ease-in"/>
        </g>)x",
         R"(viewBox="0 0 800 480" data-labels="game_page:6 start:1")");
    Clip& clip = show("A");
    EXPECT_EQ(clip.totalFrames(), 8);
    EXPECT_EQ(clip.find("hand"), nullptr);
    EXPECT_THAT(colourAt(4, 4), LooksLike(0xff0000));

    // At frame 3 the group has turned 45 degrees about (10, 0) and moved down 4. The hand is 20
    // from the pivot, so it lands at 100 + 10 + 14.142 and 100 + 14.142 + 4. From frame 4 its own
    // x points down the stage: a quarter of the way to 16, eased in, is 1, and half of the way is
    // 4. The alpha steps at frame 6 without a blend.
    const std::vector<std::tuple<int, Point, double>> path{
        {2, {130, 100}, 1}, {3, {124.142, 118.142}, 1}, {4, {110, 128}, 1}, {5, {110, 129}, 1}, {6, {110, 132}, 0.5}};
    for (const auto& [frame, place, alpha] : path) {
        clip.gotoAndStop(frame);
        EXPECT_NEAR(clip["hand"].x(), place.x, 1e-3) << frame;
        EXPECT_NEAR(clip["hand"].y(), place.y, 1e-3) << frame;
        EXPECT_EQ(clip["hand"].alpha(), alpha) << frame;
    }
    // The loop ends on frame 6, where the label's underscore reads as a space.
    EXPECT_EQ(clip.currentLabel(), "game page");
    clip.gotoAndStop(8);
    EXPECT_EQ(clip.find("hand"), nullptr);
    EXPECT_THAT(colourAt(4, 4), LooksLike(0xff0000));
}

TEST_F(Markup, UsesBringFramesTapAreasAndTextsWithThem) {
    draw("kit/kit.svg", R"x(<symbol id="switch" data-labels="off:1 on:2" data-button="">
        <rect data-hit="" width="100%" height="100%"/>
        <text data-name="txt" data-frames="on" data-box="50% 20" x="100%" y="50%" text-anchor="end">Lit  \n up</text>
        </symbol>)x");
    draw("Shop/Spark.svg", "", R"(viewBox="0 0 9 9" data-length="5" data-play="" visibility="hidden")");
    draw("Shop/A.svg", R"x(<g transform="scale(2)" style="fill: #f80; font-size: 20px">
        <use data-name="lamp" href="#switch" x="10" y="20" width="100" height="40"/></g>
        <rect width="800" height="480" pointer-events="none"/>
        <use data-name="spark" href="Spark.svg"/>)x");
    Clip& clip = show("A");
    Clip& lamp = clip["lamp"];
    lamp.onClick([&] { lamp.gotoAndStop("on"); });
    // With the scale of 2 the lamp covers 20 to 220 by 40 to 120. A press near its far corner
    // lands only if the tap area in percent took the size given by the use, and if the rectangle
    // on top lets it through.
    stage.pointer().press({215, 115});
    stage.pointer().release({215, 115});

    EXPECT_TRUE(lamp.isButton());
    EXPECT_EQ(lamp["txt"].text(), "Lit\nup");
    // The box is half of 100 wide and ends at x 110, centred on y 40; doubled, that is 120 to 220
    // by 60 to 100.
    EXPECT_EQ(lamp["txt"].stageBounds(), (Rect{120, 60, 100, 40}));
    EXPECT_EQ(lamp["txt"].textField()->art().colour, 0xff8800);
    EXPECT_EQ(lamp["txt"].textField()->art().size, 20);
    EXPECT_TRUE(clip["spark"].playing());
    EXPECT_FALSE(clip["spark"].visible());
}

TEST_F(Markup, EveryFaultIsReportedInOneRunWithItsLine) {
    const std::vector<std::pair<std::string, std::string>> faults{
        {"<g data-nmae='a'/>", "unknown attribute data-nmae"},
        {"<path fill='url(#nowhere)'/>", "unknown reference \"#nowhere\""},
        {"<use href='Nobody.svg'/>", "the bundle has no class"},
        {"<use href='A.svg'/>", "this places something that contains it"},
        {"<g id='loop'><use href='#loop'/></g>", "this places something that contains it"},
        {"<g data-frames='shut'/>", "the enclosing clip has no label \"shut\""},
        {"<g data-keys='1: x 0; 9: x 1'/>", "frame 9 is beyond"},
        {"<g data-keys='2: x 0; 1: x 1'/>", "the key at frame 1 does not come after"},
        {"<g data-keys='1: spin 4'/>", "a key has no value or easing \"spin\""},
        {"<g data-name='a' data-frames='1-2'/><g data-name='a' data-frames='2-'/>", "two clips are named \"a\""},
        {"<g data-play=''/>", "this has a clip's attributes"},
        {"<g data-name='b' transform='shift(1)'/>", "there is no transform"},
        {"<path data-hit=''/>", "data-hit belongs on"},
        {"<filter><feDropShadow/></filter>", "librsvg drops"},
        {"<image/>", "<image> is not supported"},
        {"<text>Дверь</text>", "a text with letters needs data-box"},
        {"<text data-box='9 9' fill='gold'>A</text>", "expected a colour"},
    };
    std::string drawing;
    for (const auto& [markup, message] : faults) {
        drawing += markup + "\n";
    }
    // The length of 3 is what puts the key at frame 9 out of range.
    draw("Shop/A.svg", drawing, R"(viewBox="0 0 9 9" data-length="3")");
    write("Shop/B.svg", "<svg>\n<g></svg>");
    const std::string report = bake();
    for (std::size_t line = 1; line <= faults.size(); ++line) {
        EXPECT_THAT(report, HasSubstr("A.svg:" + std::to_string(line) + ": error: " + faults[line - 1].second));
    }
    EXPECT_THAT(report, HasSubstr("B.svg:2: error"));
    // A bake with errors must leave no bundle.
    EXPECT_FALSE(fs::exists(folder / "Shop.qmb"));
}

} // namespace
} // namespace qm::bake
