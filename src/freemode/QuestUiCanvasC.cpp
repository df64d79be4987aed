#include "QuestUiCanvasC.h"

#include <algorithm>
#include <string>

#include "GlobalConditionC.h"
#include "engine/Engine.h"
#include "game/CursorLock.h"
#include "game/SetShown.h"
#include "kit/QuestData.h"
#include "kit/QuestProgress.h"

namespace freemode {

namespace {

void SetText(const engine::Handle<ui::Text>& text, std::string value) {
    if (text)
        text->text = std::move(value);
}

void ShowObjectOf(const engine::Handle<ui::Text>& text, bool shown) {
    if (text)
        text->gameObject().SetActive(shown);
}

}  // namespace

void QuestUiCanvasC::OpenMenu() {
    time().SetTimeScale(0);
    game::SetCursorLocked(engine(), false);
    gameObject().SetActive(true);
    ResetPage();
}

const kit::QuestEntry* QuestUiCanvasC::Entry(int quest) const {
    // Entry 0 stands for an empty slot; its row is hidden but still filled.
    if (db && quest >= 0 && quest < static_cast<int>(db->questData.size()))
        return &db->questData[static_cast<std::size_t>(quest)];
    if (db)
        log().Error(gameObject().name() + ": the quest log holds quest " + std::to_string(quest) +
                    ", which the quest table does not have");
    return nullptr;
}

void QuestUiCanvasC::SetMaxPage() {
    db = database ? database->GetComponent<kit::QuestData>() : nullptr;
    if (!player && GlobalConditionC::mainPlayer->get())
        player = GlobalConditionC::mainPlayer.get();
    const auto* quests = player ? player->GetComponent<kit::QuestProgress>() : nullptr;
    if (quests) {
        questLength = static_cast<int>(std::count_if(
            quests->questSlot.begin(), quests->questSlot.end(), [](int id) { return id > 0; }));
    }
    const int rows = Rows();
    maxPage = rows > 0 ? questLength / rows + (questLength % rows != 0 ? 1 : 0) : 0;
    game::SetShown(pagePanel, maxPage > 1);
}

void QuestUiCanvasC::UpdateQuestDetails() {
    if (!player)
        return;
    db = database ? database->GetComponent<kit::QuestData>() : nullptr;
    if (!db)
        log().Error(gameObject().name() + ": the quest log window has no quest table (database)");
    const auto* quests = player->GetComponent<kit::QuestProgress>();
    if (!quests) {
        log().Error(player->name() + ": no quest progress for the quest log window");
        return;
    }
    const int slots = static_cast<int>(quests->questSlot.size());
    for (int i = 0; i < Rows(); ++i) {
        const auto row = static_cast<std::size_t>(i);
        const int k = i + cPage;
        const int q = k < slots ? quests->questSlot[static_cast<std::size_t>(k)] : 0;
        const kit::QuestEntry* entry = k < slots ? Entry(q) : nullptr;
        const bool inUse = k < questLength && q > 0 && k < slots;
        if (entry) {
            const int progress = q < static_cast<int>(quests->questProgress.size())
                                     ? quests->questProgress[static_cast<std::size_t>(q)]
                                     : 0;
            SetText(questName[row], entry->questName);
            SetText(questDescription[row], entry->description + " (" + std::to_string(progress) +
                                               " / " + std::to_string(entry->finishProgress) + ")");
        } else {
            SetText(questName[row], "");
            SetText(questDescription[row], "");
        }
        ShowObjectOf(questDescription[row], inUse);
        if (row < cancelButton.size())
            game::SetShown(cancelButton[row], inUse);
    }
}

void QuestUiCanvasC::CancelQuest(int qid) {
    if (!player)
        return;
    auto* quests = player->GetComponent<kit::QuestProgress>();
    if (!quests || qid < 0 || qid >= static_cast<int>(quests->questSlot.size())) {
        log().Error(gameObject().name() + ": no quest log slot " + std::to_string(qid) +
                    " to cancel");
        return;
    }
    int& slot = quests->questSlot[static_cast<std::size_t>(qid)];
    if (slot >= 0 && slot < static_cast<int>(quests->questProgress.size()))
        quests->questProgress[static_cast<std::size_t>(slot)] = 0;
    slot = 0;
    quests->SortQuest();
    UpdateQuestDetails();
}

void QuestUiCanvasC::CancelRow(int row) {
    if (row < 0 || row >= Rows()) {
        log().Error(gameObject().name() + ": no row " + std::to_string(row) + " to cancel");
        return;
    }
    CancelQuest(cPage + row);
}

void QuestUiCanvasC::ShowPage() {
    cPage = page * Rows();
    SetText(pageText, std::to_string(page + 1));
    UpdateQuestDetails();
}

void QuestUiCanvasC::NextPage() {
    if (page < maxPage - 1)
        ++page;
    ShowPage();
}

void QuestUiCanvasC::PreviousPage() {
    if (page > 0)
        --page;
    ShowPage();
}

void QuestUiCanvasC::ResetPage() {
    page = 0;
    cPage = 0;
    SetText(pageText, "1");
    SetMaxPage();
    UpdateQuestDetails();
}

void QuestUiCanvasC::CloseMenu() {
    time().SetTimeScale(1);
    game::SetCursorLocked(engine(), true);
    gameObject().SetActive(false);
}

}  // namespace freemode
