// Finding objects by the names a script uses. Unlike Engine::Find these also see inactive
// objects, so a script can say that something is hidden. A name may be a path, read by the
// engine's rule (engine/ObjectPath.h) as everywhere else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace frontend::headless {

// Every live object with that name or path, active or not, in creation order.
std::vector<engine::GameObject*> FindAllNamed(const engine::Engine& engine, std::string_view name);
// The first active object with that name, else the first inactive one, else nullptr.
engine::GameObject* FindNamed(const engine::Engine& engine, std::string_view name);

}  // namespace frontend::headless
