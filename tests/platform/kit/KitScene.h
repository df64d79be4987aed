// A real engine with physics for the kit's components, and a status component that only
// records the hits it takes (the damage rules themselves are the game's).
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "kit/Status.h"
#include "physics/PhysicsWorld.h"
#include "support/SceneRunner.h"

namespace kit::testing {

class RecordingStatus final : public Status {
public:
    std::string OnDamage(int amount, int element) override {
        physical.push_back({amount, element});
        return "hit " + std::to_string(amount);
    }
    std::string OnMagicDamage(int amount, int element) override {
        magic.push_back({amount, element});
        return "magic " + std::to_string(amount);
    }
    void Death() override { ++deaths; }

    struct Hit {
        int amount;
        int element;
    };
    std::vector<Hit> physical;
    std::vector<Hit> magic;
    int deaths = 0;
};

struct KitScene : SceneRunner {
    physics::PhysicsWorld& world = e.AddSubsystem<physics::PhysicsWorld>(e);
};

}  // namespace kit::testing
