// docs/scenes.md and the built scenes agree both ways, in every mode and on every level: each
// object of a built scene is named on its scene's page, and each object the page lists is in
// that scene. What only playing makes (shatter pieces, remains, sound carriers) is listed under
// "### Made while playing" and must appear when the level is played, never in the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "combat/Status.h"
#include "content/Bootstrap.h"
#include "content/FreeShots.h"
#include "content/LevelTable.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "flow/GUIFunctions.h"
#include "kit/AttackTrigger.h"
#include "kit/BulletStatus.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"

namespace content {
namespace {

constexpr const char* kPlayedHeading = "### Made while playing";

// [SECTION] the page ---------------------------------------------------------------------------

// The backticked words of the first cell of a table row ("| `a` ... `b` | ..." gives a, b).
std::vector<std::string> FirstCellWords(const std::string& line) {
    std::vector<std::string> words;
    const std::size_t end = line.find(" |", 1);
    std::size_t at = 0;
    while (end != std::string::npos) {
        const std::size_t open = line.find('`', at);
        if (open == std::string::npos || open > end)
            break;
        const std::size_t close = line.find('`', open + 1);
        words.push_back(line.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return words;
}

// "`stars0_dialog` ... `stars4_dialog`" is stars0_dialog to stars4_dialog: the two ends differ
// only in a number.
std::vector<std::string> ExpandRange(const std::string& first, const std::string& last) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::size_t prefix = 0;
    while (prefix < first.size() && prefix < last.size() && first[prefix] == last[prefix])
        ++prefix;
    while (prefix > 0 && digit(first[prefix - 1]))
        --prefix;
    std::size_t suffix = 0;
    while (suffix < first.size() - prefix && suffix < last.size() - prefix &&
           first[first.size() - 1 - suffix] == last[last.size() - 1 - suffix])
        ++suffix;
    while (suffix > 0 && digit(first[first.size() - suffix]))
        --suffix;
    const std::string from = first.substr(prefix, first.size() - prefix - suffix);
    const std::string to = last.substr(prefix, last.size() - prefix - suffix);
    const bool numbers = !from.empty() && !to.empty() &&
                         std::all_of(from.begin(), from.end(), digit) &&
                         std::all_of(to.begin(), to.end(), digit);
    if (!numbers)
        return {first, last};  // no range: the page is wrong, and the check says which name
    std::vector<std::string> names;
    for (int i = std::stoi(from); i <= std::stoi(to); ++i)
        names.push_back(first.substr(0, prefix) + std::to_string(i) +
                        first.substr(first.size() - suffix));
    return names;
}

// What a scene's page lists: the objects of the build, and those made while playing.
struct Page {
    std::vector<std::string> built;
    std::vector<std::string> played;
};

// The first column of every table in `scene`'s section; "`A0` ... `A4`" stands for A0 to A4.
Page ReadPage(const std::string& scene) {
    std::ifstream in(std::string(MEADOW_SOURCE_DIR) + "/docs/scenes.md");
    std::string line;
    bool inSection = false;
    bool inPlayed = false;
    Page page;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            inSection = line == "## " + scene;
        if (line.rfind("#", 0) == 0)
            inPlayed = line == kPlayedHeading;
        if (!inSection || line.rfind("| `", 0) != 0)
            continue;
        std::vector<std::string>& names = inPlayed ? page.played : page.built;
        const std::vector<std::string> words = FirstCellWords(line);
        if (words.size() == 2 &&
            line.substr(0, line.find(" |", 1)).find("` ... `") != std::string::npos) {
            const std::vector<std::string> range = ExpandRange(words[0], words[1]);
            names.insert(names.end(), range.begin(), range.end());
        } else {
            names.insert(names.end(), words.begin(), words.end());
        }
    }
    return page;
}

// [SECTION] matching ---------------------------------------------------------------------------

// One name of a page path against one object name: `PANEL` (capitals) stands for any one
// object, `LevelN` or `Triangle N` for the stem followed by a number.
bool SegmentMatches(const std::string& segment, const std::string& name) {
    if (segment.size() > 1 && std::all_of(segment.begin(), segment.end(), [](char c) {
            return std::isupper(static_cast<unsigned char>(c));
        }))
        return true;
    if (segment.size() > 1 && segment.back() == 'N' &&
        !std::isupper(static_cast<unsigned char>(segment[segment.size() - 2]))) {
        const std::string stem = segment.substr(0, segment.size() - 1);
        return name.size() > stem.size() && name.rfind(stem, 0) == 0 &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    }
    return segment == name;
}

std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (true) {
        const std::size_t slash = path.find('/', at);
        out.push_back(path.substr(at, slash - at));
        if (slash == std::string::npos)
            return out;
        at = slash + 1;
    }
}

// A page path names the object when its last name is the object's and the names before it are
// its parent's, grandparent's, ... (the engine's path rule, with the page's placeholders).
bool EntryMatches(const std::string& path, const engine::GameObject& object) {
    const std::vector<std::string> segments = Segments(path);
    const engine::Transform* at = &object.transform();
    for (auto s = segments.rbegin(); s != segments.rend(); ++s, at = at->parent()) {
        if (!at || !SegmentMatches(*s, at->gameObject().name()))
            return false;
    }
    return true;
}

bool Names(const std::string& path, const std::string& name) {
    return SegmentMatches(Segments(path).back(), name);
}

// [SECTION] building and playing -----------------------------------------------------------------

// The save a scene is entered with: the mode "m" (1 career, 3 race, 0 free) and the level
// chosen in it.
struct Save {
    std::string name;
    int mode;
    int quest = 0;
    int quest1 = 0;
    bool tutorialSeen = false;  // "T" = 1: the first-run tutorial offer stays away
    // The scene the player comes from, when the scene is reached from another (free mode's
    // maps): what came along from there is that scene's, named on its page.
    const char* cameFrom = nullptr;
};

std::vector<Save> Modes() {
    return {{"Career", 1}, {"Race", 3}, {"Free", 0}};
}

// Free mode's maps beyond the first are reached from the first, in free mode only.
std::vector<Save> FreeOnly() {
    return {{.name = "Free", .mode = 0, .tutorialSeen = true, .cameFrom = "MainScene"}};
}

// Every level of both grids, and free mode.
std::vector<Save> Levels() {
    std::vector<Save> setups;
    for (int level = 0; level < static_cast<int>(LevelTable::Career().size()); ++level)
        setups.push_back({"Career" + std::to_string(level), 1, level, 0});
    for (int level = 0; level < static_cast<int>(LevelTable::Race().size()); ++level)
        setups.push_back({"Race" + std::to_string(level), 3, 0, level});
    setups.push_back({"Free", 0});
    return setups;
}

// The real game on the scene runner, started in `scene` from the save `setup` describes.
class Game : public SceneRunner {
public:
    Game(const std::string& scene, const Save& setup) {
        Bootstrap(e);
        // Past both tutorials: the first run's offer, and free mode's guided one (which would
        // hold the plays below under its box).
        if (setup.tutorialSeen) {
            e.prefs().SetInt("T", 1);
            e.prefs().SetString("tutorialAccess", "false");
        }
        e.prefs().SetInt("m", setup.mode);
        e.prefs().SetInt("Quest", setup.quest);
        e.prefs().SetInt("Quest1", setup.quest1);
        if (setup.cameFrom) {
            e.StartIn(setup.cameFrom);
            RunFrames(1);
            e.ForEachObject([&](const engine::GameObject& o) {
                cameAlong_.insert({o.id().slot, o.id().gen});
            });
            e.LoadScene(scene);
        } else {
            e.StartIn(scene);
        }
        RunFrames(1);
    }
    std::vector<const engine::GameObject*> Objects() const {
        std::vector<const engine::GameObject*> objects;
        e.ForEachObject([&](const engine::GameObject& o) {
            if (!cameAlong_.contains({o.id().slot, o.id().gen}))
                objects.push_back(&o);
        });
        return objects;
    }
    engine::Engine& engine() { return e; }

private:
    std::set<std::pair<std::uint32_t, std::uint32_t>> cameAlong_;
};

// Every object's path from its root, as failures print it.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

struct SceneCase {
    const char* name;
    const char* scene;
    std::function<std::vector<Save>()> setups;
};

const SceneCase kScenes[] = {
    {"MainMenu", "MainMenu", Modes},    {"Modes", "Modes", Modes},
    {"Title", "Title", Modes},          {"InAppPurchase", "InAppPurchase", Modes},
    {"Loading", "Loading", Modes},      {"MainScene", "MainScene", Levels},
    {"FarShore", "FarShore", FreeOnly},
};

void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.name;
}

class ScenePage : public ::testing::TestWithParam<SceneCase> {};

TEST_P(ScenePage, NamesEveryObjectOfTheSceneAndListsNoneItLacks) {
    const SceneCase& c = GetParam();
    const Page page = ReadPage(c.scene);
    ASSERT_GE(page.built.size(), 3u) << "no table for " << c.scene << " in docs/scenes.md";
    std::set<std::string> seen;
    for (const Save& setup : c.setups()) {
        Game game(c.scene, setup);
        for (const engine::GameObject* object : game.Objects()) {
            bool named = false;
            for (const std::string& path : page.built) {
                named = named || Names(path, object->name());
                if (EntryMatches(path, *object))
                    seen.insert(path);
            }
            EXPECT_TRUE(named) << c.scene << " (" << setup.name << ") has " << PathOf(*object)
                               << ", which its page does not name";
        }
    }
    for (const std::string& path : page.built)
        EXPECT_TRUE(seen.count(path))
            << c.scene << "'s page lists " << path << ", which the scene has in no mode";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenePage, ::testing::ValuesIn(kScenes), CaseName<SceneCase>);

// [SECTION] made while playing -----------------------------------------------------------------

// Into the level, past the cut-scene and the start panel: the clock runs.
void StartLevel(Game& game, float cutSceneSeconds) {
    game.RunFor(cutSceneSeconds + 0.2f);
    flow::GUIFunctions::Instance->get()->startok();
    game.RunFrames(1);
}

void KillAll(Game& game, const char* tag) {
    for (engine::GameObject* o : game.engine().FindGameObjectsWithTag(tag)) {
        if (auto* status = o->GetComponent<combat::Status>())
            status->OnDamage(100000, 0);
    }
}

void HorseTo(Game& game, const char* name) {
    const engine::GameObject* target = game.engine().Find(name);
    ASSERT_NE(target, nullptr) << name;
    // Tagged "Animal" in the levels and "Player" in free mode: found by its name.
    game.engine().Find("/Horse")->transform().SetPosition(target->transform().position());
}

// Free mode: the horse at `at`, facing `yaw`.
void FreeHorseAt(Game& game, engine::Vec3 at, float yaw = 0) {
    engine::GameObject& horse = *game.engine().Find("/Horse");
    horse.transform().SetPosition(at);
    horse.transform().SetEulerAngles({0, yaw, 0});
    game.RunFrames(2);
}

void ShowGroup(Game& game, const char* group) {
    game.RunFor(0.2f);  // the farm's zone has shown the farm's animals and hidden the rest
    game.engine().ForEachObject([group](engine::GameObject& o) {
        if (o.name() == group && !o.transform().parent())
            o.SetActive(true);
    });
    game.RunFrames(2);
}

kit::AttackTrigger& HorseAttack(Game& game) {
    return *game.engine().Find("/Horse")->GetComponent<kit::AttackTrigger>();
}

// Where the enemy at `path` stands, `metres` ahead of it.
engine::Vec3 InFrontOf(Game& game, const char* path, float metres) {
    const engine::Transform& t = game.engine().Find(path)->transform();
    return t.position() + t.forward() * metres + engine::Vec3{0, 0.05f, 0};
}

struct PlayCase {
    const char* name;
    Save setup;
    std::function<void(Game&)> play;
};

const PlayCase kPlays[] = {
    {"APropShatters",
     {"Career5", 1, 5, 0, true},
     [](Game& g) {
         StartLevel(g, LevelTable::Career()[5].cutSceneSeconds);
         HorseTo(g, "carermode/CareerLevels/Level5/TriangleExplosion");
     }},
    {"AnEnemyFalls",
     {"Career9", 1, 9, 0, true},
     [](Game& g) {
         StartLevel(g, LevelTable::Career()[9].cutSceneSeconds);
         KillAll(g, "Enemy");
     }},
    {"TheHorseFalls",
     {"Career1", 1, 1, 0, true},
     [](Game& g) {
         StartLevel(g, LevelTable::Career()[1].cutSceneSeconds);
         KillAll(g, "Animal");
     }},
    {"APickUpChimes", {"Free", 0, 0, 0, true}, [](Game& g) { HorseTo(g, "PickUp"); }},
    {"TheFreeHorseKicksAWall",
     {"Free", 0, 0, 0, true},
     [](Game& g) {
         // East of the farmhouse, facing its wall.
         FreeHorseAt(g, {-32.8f, 0.05f, 32}, -90);
         HorseAttack(g).Attack();
     }},
    {"TheFreeHorseStamps", {"Free", 0, 0, 0, true}, [](Game& g) { HorseAttack(g).UseSkill(0); }},
    {"TheFreeHorseWhinnies",
     {"Free", 0, 0, 0, true},
     [](Game& g) {
         // The heal shows its number over each one it reaches.
         g.engine().Find("/Horse")->GetComponent<combat::Status>()->OnDamage(50, 0);
         HorseAttack(g).UseSkill(1);
     }},
    {"TheFreeHorseCallsItsFoal",
     {"Free", 0, 0, 0, true},
     [](Game& g) { HorseAttack(g).UseSkill(2); }},
    {"AWolfSnapsAtTheHorse",
     {"Free", 0, 0, 0, true},
     [](Game& g) {
         ShowGroup(g, "hillAnimals");
         FreeHorseAt(g, InFrontOf(g, "hillAnimals/Wolf", 1.5f));
     }},
    {"AFoxThrowsFire",
     {"Free", 0, 0, 0, true},
     [](Game& g) {
         ShowGroup(g, "waterAnimals");
         FreeHorseAt(g, InFrontOf(g, "waterAnimals/Fox", 8));
         g.RunFor(3.5f);  // its fire comes every 4 s of a chase
     }},
    {"AFoxFireBurstsAtAWall",
     {"Free", 0, 0, 0, true},
     [](Game& g) {
         // Thrown west at the farmhouse's east wall, from a little way off.
         engine::GameObject& fire = g.engine().Instantiate(FreeShots::FoxFire(), {-29, 1.2f, 32},
                                                           engine::Quat::Euler(0, -90, 0), nullptr);
         fire.GetComponent<kit::BulletStatus>()->Setting(0, 20, "Enemy", {});
     }},
    {"AFreeEnemyFallsAndComesBack",
     {"Free", 0, 0, 0, true},
     [](Game& g) {
         ShowGroup(g, "hillAnimals");
         g.engine().Find("hillAnimals/Wolf")->GetComponent<combat::Status>()->OnDamage(100000, 0);
         g.RunFor(2.5f);  // it comes back 3 s after
     }},
    {"TheFreeHorseFalls", {"Free", 0, 0, 0, true}, [](Game& g) { KillAll(g, "Player"); }},
};

// What a play makes over its next second and a half: objects at paths the build did not have.
std::vector<std::string> MadeBy(const PlayCase& c) {
    Game game("MainScene", c.setup);
    std::set<std::string> paths;
    for (const engine::GameObject* o : game.Objects())
        paths.insert(PathOf(*o));
    c.play(game);
    std::vector<std::string> made;
    for (int i = game.FramesIn(1.5f); i > 0; --i) {
        game.RunFrames(1);
        for (const engine::GameObject* o : game.Objects()) {
            if (paths.insert(PathOf(*o)).second)
                made.push_back(PathOf(*o));
        }
    }
    return made;
}

TEST(ScenePagePlayed, ListsWhatPlayingMakesAndEachOfItAppearsWhenPlayed) {
    const Page page = ReadPage("MainScene");
    ASSERT_FALSE(page.played.empty()) << "no \"" << kPlayedHeading << "\" table for MainScene";
    std::set<std::string> seen;
    for (const PlayCase& c : kPlays) {
        const std::vector<std::string> made = MadeBy(c);
        EXPECT_FALSE(made.empty()) << c.name << " made nothing";
        for (const std::string& path : made) {
            const std::string name = Segments(path).back();
            bool listed = false;
            for (const std::string& entry : page.played) {
                if (Names(entry, name)) {
                    listed = true;
                    seen.insert(entry);
                }
            }
            EXPECT_TRUE(listed) << c.name << " made " << path << ", which \"" << kPlayedHeading
                                << "\" does not list";
        }
    }
    for (const std::string& entry : page.played)
        EXPECT_TRUE(seen.count(entry)) << entry << " is listed as made while playing, but no play "
                                       << "made it";
}

}  // namespace
}  // namespace content
