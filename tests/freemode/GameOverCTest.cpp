// Free mode's game over: the screen after its delay, the retry that rebuilds the character as it
// was last saved (at its last placement, 0.2 units higher), and the way out to the title.
#include "freemode/GameOverC.h"

#include <gtest/gtest.h>

#include <string>

#include "FreeModeCharacter.h"
#include "extras/MinimapOnOffC.h"
#include "freemode/SpawnPlayerC.h"
#include "kit/FollowCamera.h"
#include "kit/MinimapCamera.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace freemode::testing {
namespace {

class GameOverCTest : public SceneTest {
protected:
    GameOverCTest() {
        AddTestPlatform(e);
        e.Get<app::Application>().SetScreenSize(1281, 721);
        e.RegisterScene("Title", [](engine::Engine& engine) { engine.CreateObject("Title"); });
        e.RegisterScene("Map", [this](engine::Engine& engine) { BuildMap(engine); });
        e.StartIn("Map");
        RunFrames(1);
    }

    void BuildMap(engine::Engine& engine) {
        engine::GameObject& database = AddDatabase(engine);
        character = CharacterTemplate(database);
        engine::GameObject& camera = engine.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        follow = camera.AddComponent<kit::FollowCamera>();
        engine::GameObject& minimapCam = engine.CreateObject("MinimapCam");
        minimap = minimapCam.AddComponent<kit::MinimapCamera>();
        engine::GameObject& minimapSwitch = engine.CreateObject("Minimap");
        minimapSwitch.SetTag("Minimap");
        minimapSwitch.AddComponentWith<extras::MinimapOnOffC>(
            [&](extras::MinimapOnOffC& m) { m.minimapCam = &minimapCam; });
        engine::GameObject& spawn = engine.CreateObject("PlayerSpawn");
        spawn.transform().SetPosition({10, 1, 5});
        spawn.AddComponentWith<SpawnPlayerC>([this](SpawnPlayerC& s) { s.player = character; });
        canvas = &engine.CreateObject("GameOverCanvas");
        canvas->SetActive(false);
    }

    // The game-over object, shown as the character dies.
    GameOverC& ShowGameOver(bool legacy, bool withCanvas) {
        engine::GameObject& object = e.CreateObject("GameOver");
        object.SetActive(false);
        object.transform().SetPosition({-4, 0, -4});
        GameOverC& over = object.AddComponentWith<GameOverC>([&](GameOverC& g) {
            g.player = character;
            g.useLegacyUi = legacy;
            if (withCanvas)
                g.canVasUI = canvas;
        });
        object.SetActive(true);
        return over;
    }

    // The character dies: the game-over object shows in that frame, the character goes at its
    // end, as the status component's death does it.
    GameOverC& Die() {
        engine::GameObject& dying = Get("Character");
        GameOverC& over = ShowGameOver(true, false);
        e.Destroy(&dying);
        RunFrames(1);
        return over;
    }

    const ui::DrawCommand* Drawn(std::string_view text) const {
        for (const ui::DrawCommand& c : e.Get<ui::Ui>().gui().commands()) {
            if (c.text == text)
                return &c;
        }
        return nullptr;
    }

    engine::TemplateRef character;
    engine::Handle<kit::FollowCamera> follow;
    engine::Handle<kit::MinimapCamera> minimap;
    engine::GameObject* canvas = nullptr;
};

TEST_F(GameOverCTest, TheScreenShowsAfterItsDelayAsTheBoxOrTheCanvas) {
    struct Case {
        bool legacy;
        bool withCanvas;
        bool box;
    };
    for (const Case c :
         {Case{false, true, false}, Case{true, true, true}, Case{false, false, true}}) {
        SCOPED_TRACE(::testing::Message() << "legacy " << c.legacy << ", canvas " << c.withCanvas);
        canvas->SetActive(false);
        e.Get<input::Input>().SetCursorLocked(true);
        GameOverC& over = ShowGameOver(c.legacy, c.withCanvas);
        RunFor(2.95f);
        EXPECT_FALSE(over.menuShown());
        EXPECT_FALSE(canvas->activeSelf());
        EXPECT_TRUE(e.Get<input::Input>().cursorLocked());
        RunFor(0.1f);
        EXPECT_EQ(over.menuShown(), c.box);
        EXPECT_EQ(canvas->activeSelf(), !c.box);
        EXPECT_FALSE(e.Get<input::Input>().cursorLocked());
        EXPECT_TRUE(e.Get<input::Input>().cursorVisible());
        e.Destroy(&over.gameObject());
        RunFrames(1);
    }
}

TEST_F(GameOverCTest, TheBoxSitsAtTheMiddleOfTheScreenHalvedInWholePixels) {
    ShowGameOver(true, false);
    RunFor(3.1f);
    const ui::DrawCommand* box = Drawn("Game Over");
    const ui::DrawCommand* retry = Drawn("Retry");
    const ui::DrawCommand* quit = Drawn("Quit Game");
    ASSERT_TRUE(box && retry && quit);
    EXPECT_EQ(box->kind, ui::DrawCommand::Kind::Box);
    EXPECT_EQ(box->rect, (engine::Rect{540, 240, 200, 160}));
    EXPECT_EQ(retry->rect, (engine::Rect{560, 280, 160, 40}));
    EXPECT_EQ(quit->rect, (engine::Rect{560, 340, 160, 40}));
}

TEST_F(GameOverCTest, RetryRebuildsTheCharacterAsItDiedAtItsPlacement) {
    engine::GameObject& first = Get("Character");
    auto& status = *first.GetComponent<kit::Status>();
    status.level = 7;
    status.characterName = "Storm";
    status.atk = 12;
    status.exp = 40;
    status.maxHealth = 180;
    status.health = 3;
    status.maxMana = 30;
    status.skillPoint = 2;
    auto& inventory = *first.GetComponent<kit::Inventory>();
    inventory.cash = 250;
    inventory.itemSlot[19] = 2;
    inventory.itemQuantity[19] = 6;
    inventory.equipment[3] = 1;
    inventory.armorEquip = 2;
    inventory.weaponEquip = 1;
    auto& quests = *first.GetComponent<kit::QuestProgress>();
    quests.questSlot[0] = 2;
    quests.questProgress[2] = 2;
    first.GetComponent<kit::SkillWindow>()->skillListSlot = {4, 5};
    first.transform().SetPosition({30, 0, 30});  // walked away from the start point

    Die();
    RunFor(3.1f);
    e.Get<ui::Ui>().PressImmediate("Retry");
    RunFrames(2);

    EXPECT_EQ(FindAny("GameOver"), nullptr) << "the retry removes the game-over object";
    engine::GameObject& copy = Get("Character");
    EXPECT_TRUE(VecNear(copy.transform().position(), {10, 1.2f, 5}))
        << "at the last placement, 0.2 units higher";
    const auto& rebuilt = *copy.GetComponent<kit::Status>();
    EXPECT_EQ(rebuilt.level, 7);
    EXPECT_EQ(rebuilt.characterName, "Storm");
    EXPECT_EQ(rebuilt.atk, 12);
    EXPECT_EQ(rebuilt.exp, 40);
    EXPECT_EQ(rebuilt.maxHealth, 180);
    EXPECT_EQ(rebuilt.health, 180) << "back at full health";
    EXPECT_EQ(rebuilt.mana, 30);
    EXPECT_EQ(rebuilt.skillPoint, 2);
    const auto& bag = *copy.GetComponent<kit::Inventory>();
    EXPECT_EQ(bag.cash, 250);
    EXPECT_EQ(bag.itemSlot[19], 2);
    EXPECT_EQ(bag.itemQuantity[19], 6);
    EXPECT_EQ(bag.equipment[3], 1);
    EXPECT_EQ(bag.armorEquip, 2);
    EXPECT_EQ(bag.weaponEquip, 1) << "the weapon is put on again";
    const auto& log = *copy.GetComponent<kit::QuestProgress>();
    EXPECT_EQ(log.questSlot[0], 2);
    EXPECT_EQ(log.questProgress[2], 2);
    EXPECT_EQ(copy.GetComponent<kit::SkillWindow>()->skillListSlot, (std::vector<int>{4, 5}));
    EXPECT_EQ(follow->target.get(), &copy);
    EXPECT_EQ(minimap->target.get(), &copy);
    EXPECT_TRUE(e.Get<input::Input>().cursorLocked());
    EXPECT_EQ(ErrorLogCount("Temp save"), 0);
}

TEST_F(GameOverCTest, WithoutASaveTheRetryKeepsTheTemplatesValuesAndSaysSo) {
    Die();
    e.prefs().DeleteAll();
    GameOverC& over = *Get("GameOver").GetComponent<GameOverC>();
    over.LoadData();
    RunFrames(1);
    engine::GameObject& copy = Get("Character");
    EXPECT_TRUE(VecNear(copy.transform().position(), {-4, 0.2f, -4}))
        << "no saved place: where the game-over object is";
    EXPECT_EQ(copy.GetComponent<kit::Status>()->level, 1);
    EXPECT_EQ(copy.GetComponent<kit::Status>()->health, 100);
    EXPECT_EQ(copy.GetComponent<kit::QuestProgress>()->questSlot.size(), 10u);
    EXPECT_EQ(ErrorLogCount("\"TempPlayerLevel\" holds nothing of an int; the character keeps 1"),
              1);
    EXPECT_EQ(ErrorLogCount("\"PlayerX\" holds nothing of a float"), 1);
}

TEST_F(GameOverCTest, HandEditedKeysAreLoggedAndTheTemplatesValuesKept) {
    Die();
    struct Case {
        std::string key;
        engine::PrefStore::Value value;
        std::string line;
    };
    const Case cases[] = {
        {"TempPlayerLevel", std::string("seven"),
         "\"TempPlayerLevel\" holds a string instead of an int; the character keeps 1"},
        {"TempName", std::int32_t{3}, "\"TempName\" holds an int instead of a string"},
        {"TempQuestSize", std::int32_t{-3},
         "\"TempQuestSize\" holds -3, not a length from 0 to 1000"},
        {"TempQuestSlotSize", std::int32_t{5000},
         "\"TempQuestSlotSize\" holds 5000, not a length from 0 to 1000; the character keeps 10"},
    };
    for (const Case& c : cases) {
        if (const auto* i = std::get_if<std::int32_t>(&c.value))
            e.prefs().SetInt(c.key, *i);
        else
            e.prefs().SetString(c.key, std::get<std::string>(c.value));
    }
    Get("GameOver").GetComponent<GameOverC>()->LoadData();
    RunFrames(1);
    for (const Case& c : cases)
        EXPECT_EQ(ErrorLogCount(c.line), 1) << c.key;
    engine::GameObject& copy = Get("Character");
    EXPECT_EQ(copy.GetComponent<kit::Status>()->level, 1);
    EXPECT_EQ(copy.GetComponent<kit::QuestProgress>()->questProgress.size(), 20u);
    EXPECT_EQ(copy.GetComponent<kit::QuestProgress>()->questSlot.size(), 10u);
}

TEST_F(GameOverCTest, ASavedQuestSizeOfZeroLeavesAnEmptyProgressArray) {
    Die();
    e.prefs().SetInt("TempQuestSize", 0);
    Get("GameOver").GetComponent<GameOverC>()->LoadData();
    RunFrames(1);
    EXPECT_TRUE(Get("Character").GetComponent<kit::QuestProgress>()->questProgress.empty());
}

TEST_F(GameOverCTest, RetryWhileTheCharacterLivesOnlyRemovesTheScreen) {
    GameOverC& over = ShowGameOver(false, true);
    RunFor(3.1f);
    over.LoadData();
    RunFrames(1);
    EXPECT_EQ(FindAny("GameOver"), nullptr);
    EXPECT_EQ(FindAny("GameOverCanvas"), nullptr);
    EXPECT_EQ(e.FindGameObjectsWithTag("Player").size(), 1u);
}

TEST_F(GameOverCTest, WithoutATemplateTheRetryIsLoggedAndTheScreenStays) {
    Die();
    GameOverC& over = *Get("GameOver").GetComponent<GameOverC>();
    over.player = nullptr;
    RunFor(3.1f);
    over.LoadData();
    RunFrames(1);
    EXPECT_EQ(ErrorLogCount("GameOverC has no player template"), 1);
    EXPECT_TRUE(over.menuShown()) << "quitting is still possible";
    EXPECT_TRUE(Active("GameOver"));
}

TEST_F(GameOverCTest, QuitLeavesForTheTitleWithoutTheMainCamera) {
    for (const bool fromBox : {false, true}) {
        SCOPED_TRACE(fromBox ? "the box's button" : "the canvas's button");
        e.StartIn("Map");
        RunFrames(1);
        GameOverC& over = ShowGameOver(fromBox, !fromBox);
        RunFor(3.1f);
        if (fromBox)
            e.Get<ui::Ui>().PressImmediate("Quit Game");
        else
            over.QuitGame();
        RunFrames(2);
        EXPECT_EQ(e.activeScene(), "Title");
        EXPECT_EQ(FindAny("Main Camera"), nullptr);
    }
}

}  // namespace
}  // namespace freemode::testing
