#include "ObjectLookup.h"

#include "ui/Ui.h"

namespace frontend::headless {

std::vector<engine::GameObject*> FindAllNamed(const engine::Engine& engine, std::string_view name) {
    std::vector<engine::GameObject*> out;
    // The widget steps and the object steps read a name or a path the same way.
    engine.ForEachObject([&](engine::GameObject& o) {
        if (!o.destroyed() && ui::Ui::NameMatches(o, name))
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

}  // namespace frontend::headless
