/*
 * Parses the command line and runs the chosen command from within the parse. The options are bound
 * to members of Program, which CLI11 fills before it calls the command's callback, and the
 * callback hands them to the function that does the work. Faults gather in one Problems object,
 * which main() prints after the command, even after one that threw. A command that finishes but
 * leaves problems still gives a failing exit status.
 */
#include "bake/Commands.h"
#include "bake/Values.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include <malloc.h>

namespace qm::bake {
namespace {

/// librsvg makes and frees canvas-sized surfaces for every filter. Left to itself, malloc hands each back to the
/// kernel, and faulting it in again takes as long as the drawing.
void keepFreedMemory() {
    // This is 32 MiB, the highest mmap threshold that glibc accepts on 64-bit systems. Smaller
    // blocks then come from the heap, which keeps up to 256 MiB free at its top before giving any
    // back, and grows by 64 MiB more than is asked for.
    constexpr int kLargestSurface = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestSurface);
    mallopt(M_TRIM_THRESHOLD, 8 * kLargestSurface);
    mallopt(M_TOP_PAD, 2 * kLargestSurface);
}

// Holds the variables that the options are parsed into. The callbacks capture `this`, so the
// object has to live until parse() returns.
class Program : public CLI::App {
public:
    explicit Program(Problems& problems)
        : CLI::App("Bakes the game's art; see docs/content.md.", "quillmark-bake"), problems_(problems) {
        // Exactly one command runs, which is what lets several of them share `in_` and `out_`.
        require_subcommand(1);
        // Lets the options of the whole program, such as --cache, stand behind the command's name
        // too.
        fallthrough();
        add_option("--content", workshop_.content, "The folder that holds kit/ and translations/");
        add_option("--cache", workshop_.cache, "Keep rendered pictures here, unless $QUILLMARK_BAKE_CACHE says where");
        // This runs after the options are read and before the command's own callback, so the
        // variable overrides --cache and the command sees the outcome.
        parse_complete_callback([this] {
            if (const char* shared = std::getenv("QUILLMARK_BAKE_CACHE")) {
                workshop_.cache = shared;
            }
        });
        addBuildCommands();
        addArtistCommands();
    }

private:
    CLI::App* addCommand(const std::string& name, const std::string& purpose, const std::string& input,
                         std::function<void()> run) {
        CLI::App* command = add_subcommand(name, purpose)->callback(std::move(run));
        command->add_option(input, in_)->required()->check(CLI::ExistingPath);
        command->add_option("OUT", out_)->required();
        return command;
    }

    void addBuildCommands() {
        addCommand("bundle", "Bake a folder into a bundle", "FOLDER", [this] {
            bakeBundle(in_, out_, workshop_, requireTranslations_, problems_);
        })->add_flag("--require-translations", requireTranslations_, "Fail on a text that a catalogue lacks");
        addCommand("pack", "Add a native module to a baked bundle", "BUNDLE",
                   [this] { packBundle(in_, module_, out_); })
            ->add_option("--module", module_, "The shared object")
            ->required();
        // Built without addCommand(), since it takes several folders and has no OUT.
        add_subcommand("catalogues", "Refresh the PO files from the texts of all these bundles")
            ->callback([this] { writeCatalogues(folders_, workshop_, problems_); })
            ->add_option("FOLDERS", folders_)
            ->required()
            ->check(CLI::ExistingDirectory);
    }

    void addArtistCommands() {
        addCommand("flatten", "Copy a class, with all it refers to, for an SVG editor", "SVG",
                   [this] { writeFlattened(in_, out_, workshop_, problems_); });
        CLI::App* still = addCommand("still", "Bake one class and draw a frame of it as a PNG", "SVG",
                                     [this] { writeStill(in_, out_, workshop_, still_, problems_); });
        still->add_option("--frame", still_.frame, "A number or a label");
        still->add_option("--scale", still_.scale, "Pixels to a unit")->check(CLI::PositiveNumber);
        still->add_flag("--hits", still_.hits, "Show tap areas, text boxes and other bundles' clips");
        still->add_option_function<std::string>(
            "--background", [this](const std::string& colour) { still_.background = parseColour(colour); }, "#rrggbb");
        // Only the first "=" splits: "door=open" picks `open` for `door`, and a bare "door" picks
        // frame 1.
        const auto choose = [this](const std::vector<std::string>& choices) {
            for (const std::string& choice : choices) {
                const std::size_t equals = choice.find('=');
                still_.clipFrames[choice.substr(0, equals)] = equals == choice.npos ? "1" : choice.substr(equals + 1);
            }
        };
        // Each --set takes a single value. Otherwise it would swallow an SVG and OUT that come
        // after it.
        still
            ->add_option_function<std::vector<std::string>>("--set", choose, "NAME=FRAME: show that clip on that frame")
            ->allow_extra_args(false);
    }

    Problems& problems_;
    Workshop workshop_;
    fs::path in_;
    fs::path out_;
    fs::path module_;
    std::vector<fs::path> folders_;
    bool requireTranslations_ = false;
    StillOptions still_;
};

} // namespace
} // namespace qm::bake

int main(int count, char** arguments) {
    qm::bake::keepFreedMemory();
    qm::bake::Problems problems;
    qm::bake::Program program(problems);
    try {
        // The command runs in here, so what it throws arrives below too. ParseError is itself a
        // std::exception and has to be caught first. A call for --help also comes that way, and
        // exit() turns it into status 0.
        program.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    } catch (const std::exception& error) {
        std::cerr << problems.report() << "quillmark-bake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    std::cerr << problems.report();
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
