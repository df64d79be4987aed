#include "AreaSpawner.h"

#include <array>
#include <string_view>

#include "engine/Log.h"
#include "physics/Collider.h"

namespace combat {

namespace {

using Group = engine::Handle<engine::GameObject> AreaSpawner::*;

struct Zone {
    std::string_view name;
    Group shown;
    std::array<Group, 3> hidden;
    std::string_view line;  // empty: nothing logged
};

constexpr std::array kZones{
    Zone{.name = "Farm Collider",
         .shown = &AreaSpawner::farmAnimals,
         .hidden = {&AreaSpawner::jungleAnimals, &AreaSpawner::hillAnimals,
                    &AreaSpawner::waterAnimals},
         .line = "spawn farm animals"},
    Zone{.name = "Jungle Collider",
         .shown = &AreaSpawner::jungle2Animals,
         .hidden = {&AreaSpawner::farmAnimals, &AreaSpawner::hillAnimals,
                    &AreaSpawner::waterAnimals},
         .line = {}},
    Zone{.name = "Jungle Collider2",
         .shown = &AreaSpawner::jungleAnimals,
         .hidden = {&AreaSpawner::farmAnimals, &AreaSpawner::hillAnimals,
                    &AreaSpawner::waterAnimals},
         .line = {}},
    Zone{.name = "Hill Collider",
         .shown = &AreaSpawner::hillAnimals,
         .hidden = {&AreaSpawner::farmAnimals, &AreaSpawner::jungleAnimals,
                    &AreaSpawner::waterAnimals},
         .line = "spawn Hill animals"},
    Zone{.name = "Water Collider",
         .shown = &AreaSpawner::waterAnimals,
         .hidden = {&AreaSpawner::farmAnimals, &AreaSpawner::jungleAnimals,
                    &AreaSpawner::hillAnimals},
         .line = "spawn water animals"},
};

// Groups are optional: a region without animals is simply left out of the scene.
void Show(const engine::Handle<engine::GameObject>& group, bool shown) {
    if (group)
        group->SetActive(shown);
}

}  // namespace

void AreaSpawner::Awake() {
    for (Group group :
         {&AreaSpawner::farmAnimals, &AreaSpawner::jungleAnimals, &AreaSpawner::jungle2Animals,
          &AreaSpawner::hillAnimals, &AreaSpawner::waterAnimals})
        Show(this->*group, false);
}

void AreaSpawner::OnTriggerEnter(physics::Collider& other) {
    const std::string& zoneName = other.gameObject().name();
    for (const Zone& zone : kZones) {
        if (zone.name != zoneName)
            continue;
        Show(this->*zone.shown, true);
        for (Group group : zone.hidden)
            Show(this->*group, false);
        if (!zone.line.empty())
            log().Info(zone.line);
        return;
    }
}

}  // namespace combat
