/*
 * Both lookups rest on one scan of the engine's objects that skips destroyed ones, so FindNamed
 * settles duplicates by the order of that scan.
 */
#include "ObjectLookup.h"

#include "engine/ObjectPath.h"

namespace frontend::headless {

std::vector<engine::GameObject*> FindAllNamed(const engine::Engine& engine, std::string_view name) {
    std::vector<engine::GameObject*> out;
    // The engine's one path rule, as for Engine::Find and the widget steps.
    engine.ForEachObject([&](engine::GameObject& o) {
        if (!o.destroyed() && engine::PathMatches(o, name))
            out.push_back(&o);
    });
    return out;
}

engine::GameObject* FindNamed(const engine::Engine& engine, std::string_view name) {
    const std::vector<engine::GameObject*> all = FindAllNamed(engine, name);
    // An active match wins even behind inactive ones; front() is reached only when no match is
    // active.
    for (engine::GameObject* o : all) {
        if (o->activeInHierarchy())
            return o;
    }
    return all.empty() ? nullptr : all.front();
}

}  // namespace frontend::headless
