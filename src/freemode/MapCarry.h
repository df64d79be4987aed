// What free mode carries from map to map (the character, its HUD, the camera, the database:
// every object whose extras::DontDestroyOnloadC kept it) stays only while the player goes from
// one free-mode map to another in free mode. A load of any other scene from a map (home to the
// main menu, quit to the title, a career level) lets those objects go with the map, so that no
// horse or HUD of free mode turns up in the menus.
#pragma once

#include <string_view>

#include "engine/Subsystem.h"

namespace engine {
class Engine;
}

namespace freemode {

class MapCarry final : public engine::Subsystem {
public:
    explicit MapCarry(engine::Engine& engine) : engine_(engine) {}
    void SceneUnloading(std::string_view next) override;

private:
    engine::Engine& engine_;
};

}  // namespace freemode
