#include "QuestNotifier.h"

#include "animation/Animation.h"
#include "engine/Engine.h"
#include "kit/ItemData.h"
#include "kit/QuestData.h"
#include "ui/Text.h"

namespace freemode {

std::string QuestNotifier::ClearedLine(const kit::QuestEntry& quest, const kit::ItemDataC* items) {
    std::string line = quest.questName + " done";
    std::string rewards;
    const auto add = [&rewards](const std::string& reward) {
        rewards += (rewards.empty() ? ": " : ", ") + reward;
    };
    if (quest.rewardCash != 0)
        add("+" + std::to_string(quest.rewardCash) + " coins");
    if (quest.rewardExp != 0)
        add("+" + std::to_string(quest.rewardExp) + " EXP");
    for (const int id : quest.rewardItemID) {
        const kit::Usable* item = items ? items->FindUsable(id) : nullptr;
        add(item ? item->itemName : "item " + std::to_string(id));
    }
    for (const int id : quest.rewardEquipmentID) {
        const kit::Equip* piece = items ? items->FindEquip(id) : nullptr;
        add(piece ? piece->itemName : "equipment " + std::to_string(id));
    }
    return line + rewards;
}

void QuestNotifier::Start() {
    auto* table = database ? database->GetComponent<kit::QuestData>() : nullptr;
    if (!table || !notifier) {
        log().Error(gameObject().name() +
                    ": QuestNotifier needs a database with a quest table and a notifier");
        return;
    }
    table->onQuestCleared.AddListener(*this, [this](int id) { Show(id); });
}

void QuestNotifier::Show(int questId) {
    const auto* table = database ? database->GetComponent<kit::QuestData>() : nullptr;
    const kit::QuestEntry* quest = table ? table->FindQuest(questId) : nullptr;
    if (!quest || !notifier)
        return;
    engine::GameObject& holder = notifier->gameObject();
    holder.SetActive(true);
    if (auto* text = holder.GetComponentInChildren<ui::Text>())
        text->text = ClearedLine(*quest, database->GetComponent<kit::ItemDataC>());
    auto* clips = holder.GetComponentInChildren<animation::Animation>();
    if (clips && !openClip.empty())
        clips->Play(openClip);
    // The latest note stays its whole time.
    StopAllCoroutines();
    StartCoroutine(CloseLater());
}

engine::Routine QuestNotifier::CloseLater() {
    co_await engine::WaitForSeconds{showSeconds};
    if (notifier)
        notifier->gameObject().SetActive(false);
}

}  // namespace freemode
