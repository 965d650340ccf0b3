#include "engine/Level.h"

#include "engine/GameMc.h"

namespace qm {
namespace {

class TableLevel final : public LevelRoot {
public:
    TableLevel(LevelTable table, std::shared_ptr<const Bundle> bundle, Clip& root)
        : table_(std::move(table)), bundle_(std::move(bundle)), root_(root) {}

    void getAccess(LevelShell& shell, CommonCode& objCommon, int wNo) override {
        gameMc_.emplace(table_, bundle_, root_, shell, objCommon, wNo);
    }

    RunningLevel& gameMc() override { return gameMc_.value(); }

private:
    LevelTable table_;
    std::shared_ptr<const Bundle> bundle_;
    Clip& root_;
    std::optional<GameMc> gameMc_;
};

} // namespace

LevelRoot* makeLevel(LevelTable table, const std::shared_ptr<const Bundle>& bundle, Clip& root) {
    return &root.attach<TableLevel>(std::move(table), bundle, root);
}

} // namespace qm
