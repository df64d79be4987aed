// The experience reward: the character gains it when the reward first shows.
#include "freemode/GainEXPC.h"

#include <gtest/gtest.h>

#include "FreeModeCharacter.h"
#include "support/SceneRunner.h"

namespace freemode::testing {
namespace {

class GainEXPCTest : public SceneTest {
protected:
    engine::GameObject& Reward(int amount) {
        engine::GameObject& reward = e.CreateObject("Reward");
        reward.SetActive(false);
        reward.AddComponentWith<GainEXPC>([amount](GainEXPC& g) { g.expGain = amount; });
        reward.SetActive(true);
        return reward;
    }
};

TEST_F(GainEXPCTest, TheCharacterGainsTheRewardOnceWhenItFirstShows) {
    engine::GameObject& character = e.Instantiate(CharacterTemplate(AddDatabase(e)));
    engine::GameObject& reward = Reward(30);
    EXPECT_EQ(character.GetComponent<kit::Status>()->exp, 30);
    reward.SetActive(false);
    reward.SetActive(true);
    EXPECT_EQ(character.GetComponent<kit::Status>()->exp, 30) << "only its first showing pays";
}

TEST_F(GainEXPCTest, TheDefaultRewardIsTwenty) {
    EXPECT_EQ(GainEXPC{}.expGain, 20);
}

TEST_F(GainEXPCTest, WithoutACharacterNothingHappensAndWithoutAStatusItIsLogged) {
    Reward(30);
    EXPECT_EQ(ErrorLogCount(), 0);
    e.CreateObject("Statue").SetTag("Player");
    Reward(30);
    EXPECT_EQ(ErrorLogCount("no status component to gain 30 experience"), 1);
}

}  // namespace
}  // namespace freemode::testing
