// The region switch: the traveller hides every animal group at its start; entering a region's
// zone shows that region's group and hides the others, the two jungle zones leaving each other's
// group alone; a zone of another name changes nothing.
#include "combat/AreaSpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "support/NamedCase.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"

namespace combat {
namespace {

using engine::GameObject;
using Names = std::set<std::string>;

struct ZoneCase {
    const char* name;
    std::vector<std::string> entered;  // zones, in the order the traveller enters them
    Names shown;                       // the groups active afterwards
    std::vector<std::string> lines;    // the log lines written, in order
};

const std::vector<std::string> kZoneNames{"Farm Collider", "Jungle Collider", "Jungle Collider2",
                                          "Hill Collider", "Water Collider",  "Meadow Collider"};

class AreaSpawnerTest : public ::testing::TestWithParam<ZoneCase>, protected SceneRunner {
protected:
    // Frames of one fixed step, so each move is seen by the next physics step.
    AreaSpawnerTest() : SceneRunner(0.02f) {
        AddTestPlatform(e);
        for (std::size_t i = 0; i < kZoneNames.size(); ++i) {
            GameObject& zone = e.CreateObject(kZoneNames[i]);
            zone.transform().SetPosition({ZoneX(i), 0, 0});
            auto& box = zone.AddComponent<physics::BoxCollider>();
            box.SetSize({4, 4, 4});
            box.SetIsTrigger(true);
        }
        for (const char* group :
             {"farmAnimals", "jungleAnimals", "jungle2Animals", "hillAnimals", "waterAnimals"})
            groups_[group] = engine::Handle<GameObject>(e.CreateObject(group));
        GameObject& traveller = e.CreateObject("Traveller");
        traveller.transform().SetPosition({-20, 0, 0});
        traveller.AddComponent<physics::SphereCollider>();
        traveller.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
        traveller.AddComponentWith<AreaSpawner>([&](AreaSpawner& a) {
            a.farmAnimals = groups_["farmAnimals"];
            a.jungleAnimals = groups_["jungleAnimals"];
            a.jungle2Animals = groups_["jungle2Animals"];
            a.hillAnimals = groups_["hillAnimals"];
            a.waterAnimals = groups_["waterAnimals"];
        });
        traveller_ = engine::Handle<GameObject>(traveller);
    }

    static float ZoneX(std::size_t i) { return static_cast<float>(i) * 20; }

    void Enter(const std::string& zone) {
        const auto at = std::find(kZoneNames.begin(), kZoneNames.end(), zone);
        ASSERT_NE(at, kZoneNames.end()) << zone;
        // Out of every zone first, so entering the same zone again is a new entry.
        traveller_->transform().SetPosition({-20, 0, 0});
        RunFrames(2);
        traveller_->transform().SetPosition(
            {ZoneX(static_cast<std::size_t>(at - kZoneNames.begin())), 0, 0});
        RunFrames(2);
    }

    Names Shown() const {
        Names shown;
        for (const auto& [name, group] : groups_) {
            if (group->activeSelf())
                shown.insert(name);
        }
        return shown;
    }

    std::vector<std::string> SpawnLines() const {
        std::vector<std::string> lines;
        for (const auto& line : e.log().Lines()) {
            if (line.text.starts_with("spawn "))
                lines.push_back(line.text);
        }
        return lines;
    }

    std::map<std::string, engine::Handle<GameObject>> groups_;
    engine::Handle<GameObject> traveller_;
};

TEST_P(AreaSpawnerTest, EnteringZonesShowsTheirRegionsAnimals) {
    RunFrames(1);
    ASSERT_EQ(Shown(), Names{}) << "every group hidden at the start";
    for (const std::string& zone : GetParam().entered)
        Enter(zone);
    EXPECT_EQ(Shown(), GetParam().shown);
    EXPECT_EQ(SpawnLines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, AreaSpawnerTest,
    ::testing::Values(ZoneCase{"Farm", {"Farm Collider"}, {"farmAnimals"}, {"spawn farm animals"}},
                      ZoneCase{"Jungle", {"Jungle Collider"}, {"jungle2Animals"}, {}},
                      ZoneCase{"Jungle2", {"Jungle Collider2"}, {"jungleAnimals"}, {}},
                      ZoneCase{"Hill", {"Hill Collider"}, {"hillAnimals"}, {"spawn Hill animals"}},
                      ZoneCase{
                          "Water", {"Water Collider"}, {"waterAnimals"}, {"spawn water animals"}},
                      ZoneCase{"JungleThenFarmKeepsJungle2",
                               {"Jungle Collider", "Farm Collider"},
                               {"farmAnimals", "jungle2Animals"},
                               {"spawn farm animals"}},
                      ZoneCase{"BothJunglesKeepEachOther",
                               {"Hill Collider", "Jungle Collider2", "Jungle Collider"},
                               {"jungleAnimals", "jungle2Animals"},
                               {"spawn Hill animals"}},
                      ZoneCase{"WaterHidesFarmAndHill",
                               {"Farm Collider", "Hill Collider", "Water Collider"},
                               {"waterAnimals"},
                               {"spawn farm animals", "spawn Hill animals", "spawn water animals"}},
                      ZoneCase{"OtherNamesChangeNothing",
                               {"Farm Collider", "Meadow Collider"},
                               {"farmAnimals"},
                               {"spawn farm animals"}},
                      ZoneCase{"SameZoneAgainLogsAgain",
                               {"Farm Collider", "Farm Collider"},
                               {"farmAnimals"},
                               {"spawn farm animals", "spawn farm animals"}}),
    CaseName<ZoneCase>);

}  // namespace
}  // namespace combat
