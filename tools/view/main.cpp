// Shows one class of a baked bundle as the game would draw it, for whoever is making its art.
#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/bundle/BundleLoader.h"
#include "runtime/draw/Renderer.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace qm {
namespace {

constexpr const char* kUsage = R"(usage: quillmark-view OUT.png CLASS BUNDLE.qmb... [STEP]...

Draws CLASS on the stage, without any of its behaviour. The steps run in order:
  FRAME         sends the class to a frame: a number, a label or a language word
  PATH=FRAME    the same for a child
  PATH=hide     hides a child; PATH=show shows it
  centre        puts the class's origin in the middle of the stage
)";

// Throws with the file's name in front of the loader's error, since several bundles may be named
// on one command line.
std::shared_ptr<const Bundle> load(const std::string& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    const LoadedBundle loaded = loadBundle(bytesOf(bytes.view()));
    if (!loaded) {
        throw std::runtime_error(file + ": " + loaded.error());
    }
    return *loaded;
}

// Tries the fixed words first, then a number, then a label or language word. A frame labelled
// "hide" therefore cannot be reached by its label here.
void runStep(Clip& shown, std::string_view step) {
    const auto equals = step.find('=');
    Clip& clip = equals == std::string_view::npos ? shown : shown[step.substr(0, equals)];
    // Without an equals sign, equals is npos, and npos + 1 wraps to 0, so the whole step is taken.
    // For "door=3" equals is 4: the path is "door" and what is "3".
    const std::string_view what = step.substr(equals + 1);
    int frame = 0;
    if (what == "centre") {
        clip.setPosition(kStageBox.centre());
    } else if (what == "hide" || what == "show") {
        clip.setVisible(what == "show");
    } else if (std::from_chars(what.begin(), what.end(), frame).ptr == what.end()) {
        clip.gotoAndStop(frame);
    } else if (clip.frameOf(what) || languageOfWord(what)) {
        clip.gotoAndStop(what);
    } else {
        throw std::runtime_error("there is no frame \"" + std::string(what) + '"');
    }
}

void view(const std::string& out, const std::string& className, std::span<const std::string> rest) {
    Stage stage;
    Library library(stage);
    // Bundles are the leading arguments that end in .qmb, and the first other one starts the
    // steps. "a.qmb b.qmb centre 3" loads two bundles and leaves two steps; a .qmb name after
    // "centre" would be run as a step.
    for (; !rest.empty() && rest.front().ends_with(".qmb"); rest = rest.subspan(1)) {
        library.add(load(rest.front()));
    }
    Clip& shown = stage.root().addChild(library.getClass(className));
    shown.show();
    for (const std::string& step : rest) {
        runStep(shown, step);
    }
    // The picture is taken after the last step, so a step that throws leaves OUT.png unwritten.
    if (!Screenshot(stage).savePng(out)) {
        throw std::runtime_error("cannot write " + out);
    }
}

} // namespace
} // namespace qm

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The least that can work is an output, a class and one bundle. Wrong usage exits with 2, and
    // a failure while drawing with 1.
    if (arguments.size() < 3) {
        std::fputs(qm::kUsage, stderr);
        return 2;
    }
    try {
        qm::view(arguments[0], arguments[1], std::span(arguments).subspan(2));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillmark-view: %s\n", error.what());
        return 1;
    }
}
