// The quest log window: its pages of rows, each row's texts, cancelling, and closing.
#include "freemode/QuestUiCanvasC.h"

#include <gtest/gtest.h>

#include <string>

#include "FreeModeCharacter.h"
#include "freemode/GlobalConditionC.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"

namespace freemode::testing {
namespace {

class QuestUiCanvasCTest : public SceneTest {
protected:
    QuestUiCanvasCTest() {
        AddTestPlatform(e);
        engine::GameObject& database = AddDatabase(e);
        database.GetComponent<kit::QuestData>()->questData.resize(
            10, {.questName = "Errand", .description = "Help out", .finishProgress = 2});
        player = &e.Instantiate(CharacterTemplate(database));
        quests = player->GetComponent<kit::QuestProgress>();
        GlobalConditionC::mainPlayer = engine::Handle<engine::GameObject>(player);

        window = &e.CreateObject("QuestLog");
        window->SetActive(false);
        canvas = &window->AddComponentWith<QuestUiCanvasC>([&](QuestUiCanvasC& c) {
            c.database = &database;
            for (int i = 0; i < QuestUiCanvasC::kRows; ++i) {
                const std::string row = std::to_string(i);
                c.questName[i] =
                    e.CreateObject("Name" + row, &window->transform()).AddComponent<ui::Text>();
                c.questDescription[i] = e.CreateObject("Description" + row, &window->transform())
                                            .AddComponent<ui::Text>();
                c.cancelButton[i] = &e.CreateObject("Cancel" + row, &window->transform());
            }
            c.pageText = e.CreateObject("Page", &window->transform()).AddComponent<ui::Text>();
            c.pagePanel = &e.CreateObject("PagePanel", &window->transform());
        });
    }

    void Accept(int count) {
        for (int id = 1; id <= count; ++id)
            ASSERT_FALSE(quests->AddQuest(id));
    }

    bool RowShown(int row) const {
        return canvas->questDescription[row]->gameObject().activeInHierarchy() &&
               canvas->cancelButton[row]->activeInHierarchy();
    }
    const std::string& Name(int row) const { return canvas->questName[row]->text; }
    const std::string& Description(int row) const { return canvas->questDescription[row]->text; }

    engine::GameObject* player = nullptr;
    kit::QuestProgress* quests = nullptr;
    engine::GameObject* window = nullptr;
    QuestUiCanvasC* canvas = nullptr;
};

TEST_F(QuestUiCanvasCTest, PagesAreTheQuestsOverTheRowsRoundedUp) {
    struct Case {
        int quests;
        int pages;
        bool panel;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 1, false}, Case{5, 1, false}, Case{6, 2, true},
                         Case{7, 2, true}, Case{10, 2, true}}) {
        SCOPED_TRACE(::testing::Message() << c.quests << " quests");
        quests->questSlot.assign(10, 0);
        Accept(c.quests);
        canvas->OpenMenu();
        EXPECT_EQ(canvas->pages(), c.pages);
        EXPECT_EQ(Get("QuestLog").GetComponent<QuestUiCanvasC>(), canvas);
        EXPECT_EQ(FindAny("PagePanel")->activeSelf(), c.panel);
        canvas->CloseMenu();
    }
}

TEST_F(QuestUiCanvasCTest, TheSecondPageOfSevenQuestsShowsTheLastTwo) {
    Accept(7);
    canvas->OpenMenu();
    canvas->NextPage();
    EXPECT_EQ(canvas->currentPage(), 1);
    EXPECT_EQ(canvas->pageText->text, "2");
    EXPECT_EQ(Name(0), "Errand");  // quest 6
    EXPECT_TRUE(RowShown(0));
    EXPECT_TRUE(RowShown(1));
    for (int row = 2; row < QuestUiCanvasC::kRows; ++row)
        EXPECT_FALSE(RowShown(row)) << "row " << row;
    canvas->NextPage();
    EXPECT_EQ(canvas->currentPage(), 1) << "no page beyond the last";
    canvas->PreviousPage();
    EXPECT_EQ(canvas->pageText->text, "1");
    EXPECT_EQ(Name(0), "Lost foal");
    canvas->PreviousPage();
    EXPECT_EQ(canvas->currentPage(), 0);
}

TEST_F(QuestUiCanvasCTest, FiveQuestsMakeOnePageThatNextPageKeeps) {
    Accept(5);
    canvas->OpenMenu();
    canvas->NextPage();
    EXPECT_EQ(canvas->currentPage(), 0);
    EXPECT_EQ(canvas->pageText->text, "1");
    for (int row = 0; row < QuestUiCanvasC::kRows; ++row)
        EXPECT_TRUE(RowShown(row)) << "row " << row;
}

TEST_F(QuestUiCanvasCTest, ARowShowsTheNameAndTheDescriptionWithItsProgress) {
    Accept(2);
    quests->questProgress[1] = 2;
    canvas->OpenMenu();
    EXPECT_EQ(Name(0), "Lost foal");
    EXPECT_EQ(Description(0), "Find the foal (2 / 5)");
    EXPECT_EQ(Description(1), "Chase the wolves (0 / 3)");
    EXPECT_FALSE(RowShown(2));
    EXPECT_TRUE(canvas->questName[2]->gameObject().activeSelf()) << "the name is never hidden";
}

TEST_F(QuestUiCanvasCTest, CancellingZeroesTheProgressAndCompactsTheLog) {
    Accept(3);
    quests->questProgress[2] = 2;
    canvas->OpenMenu();
    canvas->CancelQuest(1);  // slot 1: quest 2
    EXPECT_EQ(quests->questProgress[2], 0);
    EXPECT_EQ(quests->questSlot[0], 1);
    EXPECT_EQ(quests->questSlot[1], 3);
    EXPECT_EQ(quests->questSlot[2], 0);
    EXPECT_EQ(Description(1), "Cross the lake (0 / 1)");
    EXPECT_FALSE(quests->AddQuest(2));
    EXPECT_EQ(quests->CheckQuestProgress(2), 0) << "taken again, it starts from 0";
    EXPECT_EQ(canvas->pages(), 1) << "the count stays until the window is reset";
}

TEST_F(QuestUiCanvasCTest, ARowsCancelButtonCancelsTheQuestShownOnIt) {
    Accept(7);
    canvas->OpenMenu();
    canvas->NextPage();
    canvas->CancelRow(1);  // page 2, row 1: slot 6, quest 7
    EXPECT_FALSE(quests->CheckQuestSlot(7));
    EXPECT_TRUE(quests->CheckQuestSlot(2)) << "not the quest of the first page's row";
    EXPECT_FALSE(RowShown(1));
    canvas->CancelRow(5);
    EXPECT_EQ(ErrorLogCount("no row 5 to cancel"), 1);
}

TEST_F(QuestUiCanvasCTest, CancellingASlotTheLogDoesNotHaveIsLogged) {
    Accept(1);
    canvas->OpenMenu();
    canvas->CancelQuest(10);
    canvas->CancelQuest(-1);
    EXPECT_EQ(ErrorLogCount("no quest log slot"), 2);
    EXPECT_EQ(quests->questSlot[0], 1);
}

TEST_F(QuestUiCanvasCTest, OpeningHoldsTheWorldAndClosingAlwaysLetsItRun) {
    Accept(1);
    canvas->OpenMenu();
    EXPECT_EQ(e.time().timeScale(), 0);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FALSE(e.Get<input::Input>().cursorLocked());
    canvas->CloseMenu();
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(e.Get<input::Input>().cursorLocked());

    window->SetActive(true);  // opened without the menu's pause
    e.time().SetTimeScale(0.5f);
    canvas->CloseMenu();
    EXPECT_EQ(e.time().timeScale(), 1);
}

TEST_F(QuestUiCanvasCTest, AQuestTheTableDoesNotHaveIsLoggedAndShowsNoText) {
    quests->questProgress.resize(40);
    quests->questSlot[0] = 30;
    canvas->OpenMenu();
    EXPECT_EQ(ErrorLogCount("the quest log holds quest 30"), 1);
    EXPECT_EQ(Name(0), "");
}

}  // namespace
}  // namespace freemode::testing
