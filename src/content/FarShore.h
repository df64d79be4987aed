// The far shore across the lake, a second map of free mode: a strip of meadow about 120 m
// square with the lake along its east side, reeds at the water's edge, an old jetty out into
// the lake at the north end of the shore, a few trees and rocks, and the little shelter of the
// family's old friend, a grey horse. The friend talks only once the lost foal is home; then he
// asks for three reed bundles for his roof, and after that sends the horse out to the old jetty.
//
// The land keeps the arrival clear: nothing stands within 8 m of the origin (where the horse
// comes in) or of (0, 0, -40) (the way back).
#pragma once

#include "SceneBuild.h"
#include "WorldLook.h"
#include "engine/Template.h"

namespace content {

struct FarShore {
    // Where the land's pieces stand, in metres; the ground's top is y = 0.
    static constexpr float kLand = 120;      // the ground's side, centred on the origin
    static constexpr float kWaterEdge = 38;  // the lake from here east
    static constexpr engine::Vec3 kFriend{12, 0, 30};
    // Where he goes down to the water once the jetty's errand is handed in.
    static constexpr engine::Vec3 kFriendAtTheWater{27, 0, 40};
    static constexpr engine::Vec3 kJettyEnd{52, 0, 48};
    static constexpr float kJettyDeck = 0.25f;  // the deck's top: a step the horse takes

    // The ground (with its navigation surface), the water, the reeds, the old jetty, the
    // friend's shelter, trees and rocks, and the fences and walls at the land's edges.
    static void BuildWorld(SceneBuild& build, const WorldLook& look);

    // The map's story canvas, the old friend "OldFriend" (a horse `figure`, HorseFigure.h) with
    // his chain, and the reed bundles and the jetty's end his quests count. His givers and the
    // quest log read the map's "/Database" (FreeHorse::BuildDatabase, with the story's quest
    // table).
    static void BuildStory(SceneBuild& build, const WorldLook& look,
                           const engine::TemplateRef& figure);
};

}  // namespace content
