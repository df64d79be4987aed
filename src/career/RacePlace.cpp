#include "RacePlace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "game/SetShown.h"

namespace career {

namespace {

std::string_view OrdinalSuffix(int n) {
    if (n % 100 >= 11 && n % 100 <= 13)
        return "th";
    switch (n % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace

std::string RacePlace::PlaceLine(int place, int field) {
    return fmt::format("{}{} / {}", place, OrdinalSuffix(place), field);
}

float RacePlace::Progress(engine::Vec3 position) const {
    // On the ground: a jump or a slope changes no one's place.
    const engine::Vec3 way{finish.x - start.x, 0, finish.z - start.z};
    const float length = std::sqrt(way.x * way.x + way.z * way.z);
    if (length < 1e-4f)
        return 0;
    return ((position.x - start.x) * way.x + (position.z - start.z) * way.z) / length;
}

int RacePlace::Place() const {
    const engine::GameObject* player = horse.get();
    if (!player)
        return 0;
    const float mine = Progress(player->transform().position());
    const auto ahead = std::count_if(runners.begin(), runners.end(), [&](const auto& runner) {
        const engine::GameObject* r = runner.get();
        return r && Progress(r->transform().position()) > mine;
    });
    return 1 + static_cast<int>(ahead);
}

void RacePlace::Start() {
    if (!horse)
        log().Error("RacePlace: no horse is set; the race shows no place");
    game::SetShown(badge, false);
}

void RacePlace::LateUpdate() {
    const int place = Place();
    if (place == 0)
        return;
    // After the first crossing everyone stands: the badge keeps the place the race ended in.
    const engine::GameObject* volume = startVolume.get();
    game::SetShown(badge, !volume || !volume->activeSelf());
    if (ui::Text* text = placeText.get())
        text->text = PlaceLine(place, static_cast<int>(runners.size()) + 1);
}

}  // namespace career
