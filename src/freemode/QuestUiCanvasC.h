// The quest log window: the quests of the player's log, a page of rows at a time (as many rows
// as `questName` has), each with the quest's name, its description and progress, and a button
// that cancels it; the page buttons show only when there is more than one page. A menu opens
// it (OpenMenu holds the world); closing it lets the world run again.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Text.h"

namespace kit {
class QuestData;
struct QuestEntry;
}  // namespace kit

namespace freemode {

class QuestUiCanvasC final : public engine::Component {
public:
    static constexpr int kRows = 5;

    std::vector<engine::Handle<ui::Text>> questName = std::vector<engine::Handle<ui::Text>>(kRows);
    std::vector<engine::Handle<ui::Text>> questDescription =
        std::vector<engine::Handle<ui::Text>>(kRows);
    std::vector<engine::Handle<engine::GameObject>> cancelButton =
        std::vector<engine::Handle<engine::GameObject>>(kRows);
    engine::Handle<engine::GameObject> player;     // the global main player when unset
    engine::Handle<engine::GameObject> database;   // carries the quest data table
    engine::Handle<ui::Text> pageText;             // the page shown, from 1
    engine::Handle<engine::GameObject> pagePanel;  // the page buttons

    // The menu's button: holds the world, frees the cursor and opens the window on page 1.
    void OpenMenu();
    void ResetPage();
    void NextPage();
    void PreviousPage();
    // Cancels the quest of log slot `qid` (a slot index, not a quest id): its progress goes
    // back to 0 and it leaves the log.
    void CancelQuest(int qid);
    // Cancels the quest shown on row `row` of the page being shown: what a row's cancel
    // button calls, so that on a later page it cancels that page's quest, not the first page's.
    void CancelRow(int row);
    void CloseMenu();
    void UpdateQuestDetails();

    int pages() const { return maxPage; }
    int currentPage() const { return page; }

private:
    void SetMaxPage();
    int Rows() const { return static_cast<int>(questName.size()); }
    void ShowPage();
    const kit::QuestEntry* Entry(int quest) const;

    const kit::QuestData* db = nullptr;  // read afresh from `database` before each use
    int maxPage = 1;
    int page = 0;
    int cPage = 0;
    int questLength = 5;
};

}  // namespace freemode
