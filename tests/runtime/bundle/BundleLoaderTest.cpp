/*
 * Builds bundles in memory, spoils them by design or at random, and checks that the loader takes
 * them or refuses them with a fitting reason. sample() gives the contents and encodeBundle packs
 * them, with or without a module. The BadBundles helpers change the contents before packing or the
 * zip entries after it, so each case reaches a different stage of loading. The last test also
 * plays and draws what still loads.
 */
#include "runtime/bundle/BundleLoader.h"

#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/bundle/format/BundleFile.h"
#include "runtime/bundle/format/Zip.h"
#include "runtime/draw/Renderer.h"
#include "support/Publisher.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <random>

namespace qm {
namespace {

using testing::HasSubstr;

std::string module(const std::string& name) {
    return test::contentOf(QUILLMARK_BUILD_DIR "/modules/libmodule_" + name + ".so");
}

/// One red pixel.
const std::string kPng = std::string(textOf(*bytesOfHex(
    "89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000d4944415478da63f8cfc0f01f00050001ff56c72f"
    "0d0000000049454e44ae426082")));

/// A little of everything.
BundleContents sample() {
    // The tests below lean on details here: withChild reaches "knob" as the third placement, and
    // withText searches for literal pieces such as the length of 3. "knob" is away on frame 2 and
    // has one pose for each of its two spans.
    const std::vector<FrameSpan> always{{1, 3}};
    return {.name = "Sample",
            .timelines = {{.className = "Door",
                           .length = 3,
                           .plays = true,
                           .mask = Mask{{0, 0, 90, 90}, 4},
                           .labels = {{"shut", 1}, {"open", 3}},
                           .placements = {{.content = PictureArt{0, {0, 0, 40, 30}}, .spans = always},
                                          {.content = TextArt{.english = "Open", .box = {0, 0, 80, 20}},
                                           .name = "txt",
                                           .spans = always},
                                          {.content = LocalClip{1},
                                           .name = "knob",
                                           .spans = {{1, 1}, {3, 3}},
                                           .poses = {{}, {Matrix::rotation(30), 0.5}}}}},
                          {.placements = {{.content = HitArea{{{0, 0}, {9, 0}, {9, 9}}}, .spans = {{1, 1}}}}}},
            .pictures = {{.bytes = kPng, .id = 7}},
            .sounds = {{"creak", "OggS"}},
            .texts = {{"verb", {"Open", ""}}},
            .catalogues = {{Language::German, {{{"Open", ""}, "Öffnen"}}}}};
}

// Replaces the first match. If there is none, replace throws std::out_of_range, so a search text
// that no longer fits the sample fails the test instead of leaving the bundle good.
std::string changed(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

std::string errorOf(const LoadedBundle& loaded) {
    return loaded ? "loaded" : loaded.error();
}

/// Bundles that are bad in one way each, with a module that must never run.
class BadBundles : public testing::Test {
protected:
    // Spoils the contents before they are packed, so the archive around them is whole and the
    // refusal has to come from checking the contents.
    std::string withContents(const std::function<void(BundleContents&)>& spoil) const {
        BundleContents contents = sample();
        spoil(contents);
        return encodeBundle({contents, module_});
    }

    std::string withChild(const std::function<void(Placement&)>& spoil) const {
        return withContents([&](BundleContents& contents) { spoil(contents.timelines[0].placements[2]); });
    }

    // Unpacks the good bundle and zips it again after the change, so the checksums match the
    // spoiled entries and cannot be what refuses them.
    std::string withEntries(const std::function<void(ZipEntries&)>& spoil) const {
        ZipEntries entries = unzip(good_, kMaxBundleBytes);
        spoil(entries);
        return zip(entries);
    }

    std::string withText(const std::string& entry, std::string_view from, std::string_view to) const {
        return withEntries([&](ZipEntries& entries) { entries[entry] = changed(entries[entry], from, to); });
    }

    /// Has the directory say that the first entry unpacks to `size` bytes.
    std::string claiming(std::uint32_t size) const {
        // PK\1\2 starts a zip directory record, and the unpacked size stands 24 bytes into it as
        // four little-endian bytes. Copying size as it lies in memory thus needs a little-endian
        // machine.
        std::string bytes = good_;
        return bytes.replace(bytes.find("PK\1\2") + 24, 4, reinterpret_cast<const char*>(&size), 4);
    }

    // A test module sets a variable of its own name once it is mapped, as FirstModule shows below,
    // so an unset one proves that this module was never loaded.
    void TearDown() override { EXPECT_EQ(std::getenv("RefusedModule"), nullptr); }

    // Must stay above good_, whose initialiser reads it.
    const std::string module_ = module("RefusedModule");
    const std::string good_ = encodeBundle({sample(), module_});
};

/// Each timeline places the next so many times.
void chain(BundleContents& contents, int generations, std::size_t brood) {
    // One timeline more than there are generations, as the last is an empty leaf. With 12
    // generations of 10 the file stays small but would unfold to 10^12 clips; with 40 of 1 the
    // clips are few but nested too deep.
    contents.timelines.assign(generations + 1, {});
    for (int index = 0; index < generations; ++index) {
        contents.timelines[index].placements.assign(brood, {.content = LocalClip{index + 1}, .spans = {{1, 1}}});
    }
}

TEST_F(BadBundles, AreRefusedWithTheReason) {
    // Some changes put text in front of a value: contract 3, say, would become 93, which still
    // matches "made for contract 9". A claim of 1 GiB is refused for its size, while a claim of 5
    // bytes passes that limit and fails because the data does not agree.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "bad bundle"},
        {"<html>404</html>", "not a whole zip"},
        {good_.substr(0, good_.size() - 30), "not a whole zip"},
        {changed(good_, "OggS", "Oggs"), "entry is damaged"},
        {claiming(1 << 30), "unpacks to too much"},
        {claiming(5), "entry is damaged"},
        {withEntries([](auto& entries) { entries.erase("module.so"); }), "entry is missing"},
        {withEntries([](auto& entries) { entries["module.so"] = "MZ"; }), "module does not load"},
        {withEntries([](auto& entries) { entries["texts.json"] = std::string(99'999, '['); }), "too deep"},
        {withEntries([](auto& entries) { entries["texts.json"].resize(kMaxJsonBytes + 1, ' '); }), "too long"},
        {withText("manifest.json", R"("contract":)", R"("contract":9)"), "made for contract 9"},
        {withText("manifest.json", R"("processor":")", R"("processor":"z)"), "another processor"},
        {withText("texts.json", "german", "elvish"), "catalogue"},
        {withText("timelines.json", R"("length":3)", R"("length":"3")"), "out of range"},
        {withText("timelines.json", R"("plays":true)", R"("plays":)"), "malformed"},
        {withText("timelines.json", R"("hit")", R"("film")"), "unknown kind"},
        {withContents([](auto& c) {
             // A PNG keeps its width in bytes 16 to 19, highest first, so a 1 in byte 17 adds
             // 65536 to the width of one pixel.
             c.pictures[0].bytes = c.pictures[0].bytes.substr(0, 17) + '\1' + c.pictures[0].bytes.substr(18);
         }),
         "picture is damaged or too large"},
        {withContents([](auto& c) { c.pictures.clear(); }), "picture is missing"},
        {withContents([](auto& c) { c.timelines[0].labels[1].frame = 4; }), "label"},
        {withContents([](auto& c) { chain(c, 40, 1); }), "too deep"},
        {withContents([](auto& c) { chain(c, 12, 10); }), "too many clips"},
        {withChild([](auto& child) { child.content = LocalClip{0}; }), "in a circle"},
        {withChild([](auto& child) { child.content = LocalClip{2}; }), "timeline is missing"},
        {withChild([](auto& child) { child.content = TextArt{.language = Language{22}, .box = kStageBox}; }), "text"},
        {withChild([](auto& child) { child.spans[1].last = 4; }), "span"},
        {withChild([](auto& child) { child.poses.clear(); }), "poses"},
        {withChild([](auto& child) { child.poses[0].matrix.a = NAN; }), "out of range"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT(errorOf(loadBundle(bytesOf(bytes))), HasSubstr(reason));
    }
    EXPECT_THAT(errorOf(loadBundle(Bytes(kMaxBundleBytes + 1))), HasSubstr("too large"));
}

TEST_F(BadBundles, NeedThePublishersSignatureOverNameAndBytes) {
    const test::Publisher publisher;
    const std::string published = publisher.sign("Level", good_);
    // In turn: no signature, a signature for another name, the key of another publisher, and no
    // key at all.
    EXPECT_FALSE(loadSignedBundle(bytesOf(good_), "Level", publisher.key()));
    EXPECT_FALSE(loadSignedBundle(bytesOf(published), "Other", publisher.key()));
    EXPECT_FALSE(loadSignedBundle(bytesOf(published), "Level", test::Publisher().key()));
    EXPECT_FALSE(loadSignedBundle(bytesOf(published), "Level", std::nullopt));
    // Packed without a module, because loading good_ would map RefusedModule and break the check
    // in TearDown.
    const std::string art = publisher.sign("Level", encodeBundle({sample()}));
    EXPECT_EQ(errorOf(loadSignedBundle(bytesOf(art), "Level", publisher.key())), "loaded");
}

TEST(BundleLoader, KeepsEachModuleMappedAndApartFromTheOthers) {
    const auto entryOf = [](const std::string& name) {
        // The loaded bundle is a temporary that is gone when this returns, so the calls below work
        // only if the module stays mapped without it.
        return (*loadBundle(bytesOf(encodeBundle({sample(), module(name)}))))->moduleEntry<const char*()>();
    };
    const auto first = entryOf("FirstModule");
    EXPECT_STREQ(std::getenv("FirstModule"), "mapped");
    EXPECT_STREQ(entryOf("SecondModule")(), "SecondModule");
    EXPECT_STREQ(first(), "FirstModule");
    // Loading the same module again gives the same function, not a second copy.
    EXPECT_EQ(entryOf("FirstModule"), first);
}

/// Plays and draws whatever loads, since damage that slips through does its harm later.
bool loadsAndPlays(const std::string& bytes) {
    const LoadedBundle loaded = loadBundle(bytesOf(bytes));
    // Damage may have renamed or dropped the class, so it is looked up before getClass asks for
    // it.
    if (loaded && (*loaded)->findClass("Door") != nullptr) {
        Stage stage;
        Library library(stage);
        library.add(*loaded);
        stage.root().addChild(library.getClass("Door"));
        stage.advanceTo(Millis{90});
        stage.pointer().press({5, 5});
        Screenshot(stage, 80, 48);
    }
    return static_cast<bool>(loaded);
}

TEST(BundleLoader, SurvivesRandomDamage) {
    const std::string good = encodeBundle({sample()});
    const ZipEntries goodEntries = unzip(good, kMaxBundleBytes);
    // The fixed seed makes each run do the same damage, so a failure can be repeated.
    std::mt19937 random(2);
    int loaded = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string archive = good;
        archive[random() % archive.size()] = static_cast<char>(random());
        // The result does not matter here, only that nothing crashes. Every eighth archive is also
        // cut off at a random length, which may be 0.
        loadsAndPlays(round % 8 == 0 ? archive.substr(0, random() % archive.size()) : archive);

        // The checksums stop nearly all of that, so damage what is inside them too, in ways that often still parse.
        ZipEntries entries = goodEntries;
        std::string& entry =
            round % 2 == 0 ? entries["timelines.json"] : std::next(entries.begin(), random() % entries.size())->second;
        const std::array<std::string_view, 8> scraps{"0", "-1", "2", "9999", "1e6", "1e-9", "[]", "\xff"};
        const std::size_t anywhere = random() % entry.size();
        // Aims at the next digit, so that a number changes and the JSON often stays whole: a
        // length of 3 may become 9999. Every fifth round, or when no digit follows, it hits
        // whatever byte is there.
        const std::size_t digit = entry.find_first_of("0123456789", anywhere);
        entry.replace(digit == entry.npos || round % 5 == 0 ? anywhere : digit, 1, scraps[random() % scraps.size()]);
        loaded += loadsAndPlays(zip(entries));
    }
    // Guards the test itself: if nearly all damage were refused, playing and drawing would hardly
    // be tried.
    EXPECT_GT(loaded, 100);
}

} // namespace
} // namespace qm
