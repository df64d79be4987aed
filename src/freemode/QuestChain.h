// A chain of quest givers, one after another: the quest of the giver at `questStep` is the one
// offered, finished quests are skipped, and handing one in moves on to the next giver. The
// chain stays on its last giver once every quest is done. Shared by the chain giver and the
// conditional chain.
#pragma once

#include <vector>

#include "QuestClientEV.h"
#include "engine/Handle.h"

namespace freemode {

class QuestChain {
public:
    using Givers = std::vector<engine::Handle<QuestClientEV>>;

    QuestChain(Givers& givers, int& questStep, const engine::Component& owner)
        : givers_(givers), step_(questStep), owner_(owner) {}

    // Moves past the givers whose quest `player` has finished; past the end, the last giver.
    void SkipFinished(const engine::GameObject& player);
    // The giver at the step, or nullptr (logged) when the chain has none there.
    QuestClientEV* Current() const;
    // The current giver talks to `player`; when that hands its quest in, the next giver
    // becomes current (or the chain stays on its last).
    void Talk(engine::GameObject& player);

private:
    int Last() const { return static_cast<int>(givers_.size()) - 1; }

    Givers& givers_;
    int& step_;
    const engine::Component& owner_;
};

}  // namespace freemode
