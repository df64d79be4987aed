// Free mode's story on the farm: the horse's family and the farm's animals ask for help, and
// the HUD carries the dialogue box they speak through and the quest log window.
//
// The horse's mother by the stable wants the wolves kept from the pen; the old sheepdog by the
// house has lost the hay bales on the meadow and wants them brought to the pen (a chain); the
// horse's father at the foot of the hills talks only once the hay is in the pen, and sends the
// horse after its lost sister, who comes home to the stable once found (a story variable); the
// ewe wants the foxes by the lake chased off, as often as they come back; the hen, the goat, the
// pig, the cow and the donkey each have a small errand. A friend waits across the lake (his
// quests are in the table here; he stands on the far shore, FarShore.h).
#pragma once

#include <vector>

#include "FreeEnemies.h"
#include "SceneBuild.h"
#include "WorldLook.h"
#include "engine/Template.h"
#include "kit/QuestData.h"

namespace content {

struct FreeStory {
    // The quests' ids in the quest table.
    struct Quest {
        static constexpr int kWolves = 1, kHayBales = 2, kBalesToPen = 3, kLostFoal = 4, kFoxes = 5,
                             kEggs = 6, kGoatsBell = 7, kPigsApples = 8, kCowsCalf = 9,
                             kDonkeysShoe = 10, kFriend = 11, kOldJetty = 12;
    };
    // The story variables: the lost foal is home; the horse looked over the lake from the old
    // jetty (the far shore's sign reads otherwise); the old friend asked for his reeds (their
    // markers show).
    static constexpr int kFoalHomeVar = 1, kJettyWatchedVar = 2, kReedsAskedVar = 3;
    // How many quests the horse's log holds.
    static constexpr int kLogSlots = 7;

    // The quest table, by id (entry 0 unused): every map's database carries it.
    static std::vector<kit::QuestEntry> Quests();

    // The quest an enemy of this kind counts towards when it falls (0: none).
    static int KillQuestOf(EnemyKind kind);

    // The givers, the things to collect and the places to reach, the dialogue box and the quest
    // log window with its HUD button.
    static void Build(SceneBuild& build, const WorldLook& look, const engine::TemplateRef& figure);
};

}  // namespace content
