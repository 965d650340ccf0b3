/*
 * Gives tests a stage, a library to load handwritten timelines into and a log for handlers to
 * write to. A test calls load, then show to put a class on the stage, and from there drives time
 * with wait and input with tap.
 */
#pragma once

#include "runtime/Library.h"
#include "runtime/Stage.h"
#include "runtime/bundle/Bundle.h"

#include <gmock/gmock.h>

namespace qm {

using namespace std::chrono_literals;

/// A stage with timelines written out in the test, and a log of what ran.
class StageFixture : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    static Placement placed(int timeline, std::string name, FrameSpan span = {1, 1000}, Point at = {}) {
        return {.content = LocalClip{timeline},
                .name = std::move(name),
                .spans = {span},
                .poses = {{Matrix::translation(at.x, at.y)}}};
    }

    static Placement area(Rect box) {
        return {.content =
                    HitArea{{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}},
                .spans = {{1, 1000}}};
    }

    void load(BundleContents contents) { library.add(std::make_shared<const Bundle>(std::move(contents))); }
    Clip& show(std::string_view className) { return stage.root().addChild(library.getClass(className)); }
    // Moves the stage's own clock, so a test need not sleep.
    void wait(Millis time) { stage.advanceTo(stage.now() + time); }

    void tap(Point at) {
        stage.pointer().press(at);
        stage.pointer().release(at);
        stage.pointer().lift();
    }

    Action note(std::string line) {
        return [this, line] { log.push_back(line); };
    }

    Log takeLog() { return std::exchange(log, {}); }

    // Declared first, since library and scope are built from it and are destroyed before it.
    Stage stage;
    Library library{stage};
    Log log;
    Scope scope{stage};
};

} // namespace qm
