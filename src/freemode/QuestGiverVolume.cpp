#include "QuestGiverVolume.h"

#include "PlayEventFor.h"
#include "QuestConditions.h"
#include "kit/AttackTrigger.h"
#include "kit/QuestProgress.h"
#include "physics/Collider.h"

namespace freemode {

namespace {

constexpr std::string_view kTalkButton = "Talk";

}  // namespace

QuestGiverVolume::QuestGiverVolume(std::string message) : message_(std::move(message)) {
    Answer(message_, [this] { Talk(); });
}

void QuestGiverVolume::Arrive(const engine::GameObject&) {
    if (QuestClientEV* giver = CurrentGiver())
        giver->enter = true;
}

void QuestGiverVolume::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Player"))
        return;
    player = engine::Handle<engine::GameObject>(&other.gameObject());
    Arrive(*player);
    if (auto* attack = player->GetComponent<kit::AttackTrigger>())
        attack->GetActivator(gameObject(), message_, std::string(kTalkButton));
}

void QuestGiverVolume::OnTriggerExit(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Player"))
        return;
    if (QuestClientEV* giver = CurrentGiver())
        giver->enter = false;
    if (auto* attack = other.gameObject().GetComponent<kit::AttackTrigger>())
        attack->RemoveActivator(gameObject());
}

bool QuestGiverVolume::MayTalk() const {
    return !kit::EventActivator::onInteracting.get() && player;
}

bool QuestGiverVolume::PrerequisiteMet(int quest,
                                       const engine::Handle<kit::EventActivator>& refusal,
                                       engine::Handle<engine::GameObject>& questData) {
    if (const auto* progress = player->GetComponent<kit::QuestProgress>())
        questData = progress->questDataBase;
    if (QuestConditions::FinishedBy(*player, quest))
        return true;
    if (QuestClientEV* giver = CurrentGiver())
        giver->enter = false;
    PlayEventFor(refusal, player);
    return false;
}

}  // namespace freemode
