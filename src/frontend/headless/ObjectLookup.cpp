#include "ObjectLookup.h"

namespace headless {

namespace {

// True when `object` and its ancestors spell `path` from its end ("Panel/Play" matches an
// object "Play" whose parent is "Panel").
bool MatchesPath(const engine::GameObject& object, std::string_view path) {
    const engine::Transform* t = &object.transform();
    while (true) {
        const std::size_t slash = path.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->gameObject().name() != last)
            return false;
        if (slash == std::string_view::npos)
            return true;
        path = path.substr(0, slash);
        t = t->parent();
    }
}

}  // namespace

std::vector<engine::GameObject*> FindAllNamed(const engine::Engine& engine, std::string_view name) {
    std::vector<engine::GameObject*> out;
    engine.ForEachObject([&](engine::GameObject& o) {
        if (!o.destroyed() && MatchesPath(o, name))
            out.push_back(&o);
    });
    return out;
}

engine::GameObject* FindNamed(const engine::Engine& engine, std::string_view name) {
    const std::vector<engine::GameObject*> all = FindAllNamed(engine, name);
    for (engine::GameObject* o : all) {
        if (o->activeInHierarchy())
            return o;
    }
    return all.empty() ? nullptr : all.front();
}

}  // namespace headless
