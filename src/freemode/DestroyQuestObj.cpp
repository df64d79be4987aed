#include "DestroyQuestObj.h"

#include "GlobalConditionC.h"
#include "engine/Engine.h"
#include "kit/Inventory.h"
#include "kit/QuestProgress.h"

namespace freemode {

void DestroyQuestObj::FindPlayer(bool byTag) {
    player = GlobalConditionC::mainPlayer.get();
    if (!player && byTag)
        player = engine::Handle<engine::GameObject>(engine().FindWithTag("Player"));
    progress = player ? player->GetComponent<kit::QuestProgress>() : nullptr;
}

void DestroyQuestObj::Awake() {
    if (!questObject)
        log().Error(gameObject().name() + ": DestroyQuestObj has no quest object to remove");
    FindPlayer(true);
    Check();
}

void DestroyQuestObj::Update() {
    if (!keepUpdate)
        return;
    if (!player)
        FindPlayer(false);
    Check();
}

void DestroyQuestObj::Check() {
    // Once the object is gone (or hidden) there is nothing left to remove, and no more items
    // are taken from the bag.
    const bool remains = questObject && !destroying_ &&
                         (eventAction == EvqAction::Delete || questObject->activeSelf());
    if (remains && progress && !progress->CheckQuestSlot(dontHaveQuestId))
        ActionToObject();
}

void DestroyQuestObj::ActionToObject() {
    auto* inventory = player ? player->GetComponent<kit::Inventory>() : nullptr;
    if (!inventory && !removeQuestItem.empty())
        log().Error(gameObject().name() + ": no player inventory to take the quest items from");
    for (const RemoveQItem& item : removeQuestItem) {
        if (inventory)
            inventory->RemoveItem(item.itemId, item.quantity);
    }
    if (!questObject || destroying_)
        return;
    if (eventAction == EvqAction::Delete) {
        engine().Destroy(questObject.get());
        destroying_ = true;  // it stays until the end of the frame
    } else
        questObject->SetActive(false);
}

}  // namespace freemode
