// The character's save under the "Temp" keys: what it writes, key for key, and a round trip
// into a fresh character.
#include "freemode/TempCharacterSave.h"

#include <gtest/gtest.h>

#include "FreeModeCharacter.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace freemode::testing {
namespace {

class TempCharacterSaveTest : public SceneTest {
protected:
    TempCharacterSaveTest() : character(CharacterTemplate(AddDatabase(e))) {}
    engine::TemplateRef character;
};

TEST_F(TempCharacterSaveTest, EveryEntryOfTheCharactersArraysHasItsKey) {
    engine::GameObject& saved = e.Instantiate(character, {2, 3, 4}, {});
    SaveTempCharacter(saved, e.prefs(), e.log());
    struct Case {
        const char* last;    // the key of the last entry
        const char* beyond;  // the key one past it
    };
    for (const Case c :
         {Case{"TempItem19", "TempItem20"}, Case{"TempItemQty19", "TempItemQty20"},
          Case{"TempEquipm3", "TempEquipm4"}, Case{"TempQuestp19", "TempQuestp20"},
          Case{"TempQuestslot9", "TempQuestslot10"}, Case{"TempSkill2", "TempSkill3"},
          Case{"TempSkillList1", "TempSkillList2"}}) {
        EXPECT_TRUE(e.prefs().HasKey(c.last)) << c.last;
        EXPECT_FALSE(e.prefs().HasKey(c.beyond)) << c.beyond;
    }
    EXPECT_EQ(e.prefs().GetInt("TempQuestSize"), 20);
    EXPECT_EQ(e.prefs().GetInt("TempQuestSlotSize"), 10);
    EXPECT_FALSE(e.prefs().HasKey("PlayerX")) << "the place is saved apart";
    SavePlayerPosition(saved, e.prefs());
    EXPECT_FLOAT_EQ(e.prefs().GetFloat("PlayerY"), 3);
}

TEST_F(TempCharacterSaveTest, AFreshCharacterReadsBackWhatWasSaved) {
    engine::GameObject& saved = e.Instantiate(character, {}, {});
    auto& status = *saved.GetComponent<kit::Status>();
    status.characterId = 4;
    status.def = 9;
    status.maxExp = 300;
    status.statusPoint = 5;
    saved.GetComponent<kit::Inventory>()->subWeaponEquip = 2;
    saved.GetComponent<kit::SkillWindow>()->skill = {1, 0, 3};
    saved.GetComponent<kit::QuestProgress>()->questSlot = {3, 1};
    SaveTempCharacter(saved, e.prefs(), e.log());

    engine::GameObject& fresh = e.Instantiate(character, {}, {});
    const TempCharacterLoad load(e.prefs(), e.log());
    load.Status(*fresh.GetComponent<kit::Status>());
    load.Inventory(*fresh.GetComponent<kit::Inventory>());
    load.QuestProgress(*fresh.GetComponent<kit::QuestProgress>());
    load.SkillWindow(*fresh.GetComponent<kit::SkillWindow>());
    const auto& restored = *fresh.GetComponent<kit::Status>();
    EXPECT_EQ(restored.characterId, 4);
    EXPECT_EQ(restored.def, 9);
    EXPECT_EQ(restored.maxExp, 300);
    EXPECT_EQ(restored.statusPoint, 5);
    EXPECT_EQ(fresh.GetComponent<kit::Inventory>()->subWeaponEquip, 2);
    EXPECT_EQ(fresh.GetComponent<kit::SkillWindow>()->skill, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(fresh.GetComponent<kit::QuestProgress>()->questSlot, (std::vector<int>{3, 1}))
        << "the log takes its saved length";
    EXPECT_EQ(ErrorLogCount("Temp save"), 0);
}

TEST_F(TempCharacterSaveTest, ACharacterWithoutItsPartsIsLoggedAndSavesWhatItHas) {
    engine::GameObject& bare = e.CreateObject("Bare");
    SaveTempCharacter(bare, e.prefs(), e.log());
    EXPECT_EQ(ErrorLogCount("Temp save: Bare has no"), 4);
    EXPECT_EQ(e.prefs().Size(), 0u);
}

TEST_F(TempCharacterSaveTest, AMissingCoordinateFallsBackAndTheHeightIsRaised) {
    e.prefs().SetFloat("PlayerX", 5);
    e.prefs().SetString("PlayerZ", "far");
    const engine::Vec3 at = TempCharacterLoad(e.prefs(), e.log()).Position({1, 2, 3});
    EXPECT_TRUE(VecNear(at, {5, 2.2f, 3}));
    EXPECT_EQ(ErrorLogCount("\"PlayerY\" holds nothing of a float"), 1);
    EXPECT_EQ(ErrorLogCount("\"PlayerZ\" holds a string instead of a float"), 1);
}

}  // namespace
}  // namespace freemode::testing
