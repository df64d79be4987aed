// A breakable prop of the destroy levels: when the horse runs into it, it counts towards the
// level's ten (the tenth completes the level while it is undecided), and then bursts. SplitMesh
// cuts its mesh into single triangles, each a small body of its own thrown outward and gone
// within 0.7 s, and the prop vanishes; it works on any object with a mesh (static or skinned),
// also without the counting. A triangle that names no vertex of its mesh makes no piece and is
// logged.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "physics/TriggerReceiver.h"

namespace career {

class TriangleExplosion final : public engine::Component, public physics::TriggerReceiver {
public:
    static constexpr int kGoal = 10;  // props that complete the level
    static constexpr float kSplitDelay = 0.11f;
    static constexpr float kRemoveDelay = 1;  // after the split, the prop itself goes
    static constexpr float kRadius = 5;       // of each piece's explosion
    static constexpr std::string_view kPieceName = "Triangle ";

    // The shatter; `destroy`: the prop is destroyed at its end.
    engine::Routine SplitMesh(bool destroy);

    void OnTriggerEnter(physics::Collider& other) override;

private:
    void Count();
    void Split();
};

}  // namespace career
