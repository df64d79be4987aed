// A counted event of a quest: one step of quest `questId` for the player (the object tagged
// "Player"), when its object first shows (`countOnStart`: what an enemy leaves where it fell,
// so a kill counts) or when the player walks into its volume (a thing to collect, a place to
// reach). It counts once for each run of its quest (a quest taken again starts lower); a
// collected thing goes once counted (`removeWhenCounted`). The player's
// quest progress decides whether the step counts: only while the quest is in the log, never
// beyond its finish. A count logs "<object>: quest <id> at <progress>".
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "physics/TriggerReceiver.h"

namespace kit {

class QuestCounter final : public engine::Component, public physics::TriggerReceiver {
public:
    static constexpr std::string_view kNoProgressLine = "QuestCounter: no quest progress on ";

    int questId = 1;
    bool countOnStart = false;
    bool removeWhenCounted = false;

    bool counted() const { return counted_; }

    void OnTriggerEnter(physics::Collider& other) override;

protected:
    void Awake() override;

private:
    // Counts for `player` unless this counter already did; false without a quest log there.
    void Count(engine::GameObject& player);

    bool counted_ = false;
    int countedAt_ = 0;  // the quest's progress just after this counted
};

}  // namespace kit
