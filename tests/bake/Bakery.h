#pragma once

#include "bake/Commands.h"
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/bundle/BundleLoader.h"
#include "runtime/draw/Renderer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace qm::bake {

/// A content folder of its own with one bundle, "Shop", which is baked and then shown by the real runtime.
class Bakery : public testing::Test {
protected:
    void write(const fs::path& file, const std::string& content) { folder.write(file, content); }

    /// The drawing starts on the file's first line.
    void draw(const fs::path& file, const std::string& drawing, const std::string& root = R"(viewBox="0 0 800 480")") {
        write(file, R"(<svg xmlns="http://www.w3.org/2000/svg" )" + root + ">" + drawing + "</svg>");
    }

    /// What the baker complains of.
    std::string bake(bool requireTranslations = false) {
        Problems problems;
        bakeBundle(folder / "Shop", folder / "Shop.qmb", workshop, requireTranslations, problems);
        return problems.report();
    }

    std::shared_ptr<const Bundle> baked() {
        EXPECT_EQ(bake(), "");
        return *loadBundle(bytesOf(test::contentOf(folder / "Shop.qmb")));
    }

    Clip& show(std::string_view className) {
        bundle = baked();
        library.add(bundle);
        return stage.root().addChild(library.getClass(className));
    }

    /// At a point of the stage.
    std::uint32_t colourAt(int x, int y) { return Screenshot(stage).pixel(2 * x, 2 * y); }

    test::TempFolder folder;
    Workshop workshop{folder.path(), folder / "cache"};
    Stage stage;
    Library library{stage};
    std::shared_ptr<const Bundle> bundle;
};

/// The most by which a channel of two colours differs.
inline int colourDistance(std::uint32_t a, std::uint32_t b) {
    const auto channel = [&](int shift) { return std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)); };
    return std::max({channel(0), channel(8), channel(16)});
}

MATCHER_P(LooksLike, colour, "") {
    return colourDistance(arg, colour) <= 4;
}

} // namespace qm::bake
