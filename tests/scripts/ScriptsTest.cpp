#include "support/Scripts.h"
#include "support/GameTest.h"

namespace qm::test {
namespace {

/// Each script of this folder is a case, played on a fresh install. Those in steps/ are only there to be included.
class Script : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Script, Plays) {
    play("include " + GetParam() + ".drive");
}

std::string caseName(const testing::TestParamInfo<std::string>& script) {
    std::string name = script.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, Script, testing::ValuesIn(scriptsIn(QUILLMARK_SOURCE_DIR "/tests/scripts")), caseName);

} // namespace
} // namespace qm::test
