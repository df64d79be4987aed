// A world object that exists only while a quest is in the player's log (the foal's trail, the
// wolves' den): once quest `dontHaveQuestId` is not in the log (before it is taken, or after it
// was handed in) the object is destroyed or hidden, and the quest's items are taken from the
// player's bag.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace kit {
class QuestProgress;
}

namespace freemode {

enum class EvqAction { Delete = 0, Disable = 1 };

struct RemoveQItem {
    int itemId = 1;
    int quantity = 1;
};

class DestroyQuestObj final : public engine::Component {
public:
    int dontHaveQuestId = 1;
    engine::Handle<engine::GameObject> questObject;
    EvqAction eventAction = EvqAction::Delete;
    bool keepUpdate = true;  // check every frame
    std::vector<RemoveQItem> removeQuestItem;

    // Takes the items from the player's bag, then removes the object.
    void ActionToObject();

protected:
    void Awake() override;
    void Update() override;

private:
    void FindPlayer(bool byTag);
    // Acts when the player's log lacks the quest and the object is still there.
    void Check();

    engine::Handle<engine::GameObject> player;
    engine::Handle<kit::QuestProgress> progress;
    bool destroying_ = false;
};

}  // namespace freemode
