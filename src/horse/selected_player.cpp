#include "selected_player.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace horse {

namespace {

void Wear(const graphics::MaterialRef& material, const std::vector<std::string>& textures,
          int index) {
    // Choice returns 0 even for an empty list, so the size is tested again; the material then
    // keeps its texture. The index must not be negative.
    if (material && index < static_cast<int>(textures.size()))
        material->mainTexture = textures[static_cast<std::size_t>(index)];
}

void Wear(const engine::Handle<graphics::Renderer>& renderer,
          const std::vector<graphics::MaterialRef>& materials, int index) {
    if (graphics::Renderer* r = renderer.get(); r && index < static_cast<int>(materials.size()))
        r->SetMaterial(materials[static_cast<std::size_t>(index)]);
}

}  // namespace

void selected_player::Awake() {
    setskins();
}

int selected_player::Choice(std::string_view key, std::size_t items) {
    const int saved = prefs().GetInt(key);
    if (saved >= 0 && static_cast<std::size_t>(saved) < items)
        return saved;
    if (items > 0)
        log().Info(
            fmt::format("selected_player: saved {} {} is no item; wearing item 1", key, saved));
    return 0;
}

void selected_player::setskins() {
    selected_skin = Choice(game::Keys::skin, horse_skin.size());
    selected_seat = Choice(game::Keys::seat, horse_seat.size());
    selected_hair = Choice(game::Keys::hair, hairm.size());
    selected_tail = Choice(game::Keys::tail, tailm.size());
    selected_cowboy = Choice(game::Keys::cowboy, cowboy_skin.size());
    selected_rumal = Choice(game::Keys::rumal, cowboy_rumal.size());
    Wear(skinmat, horse_skin, selected_skin);
    Wear(seatmat, horse_seat, selected_seat);
    Wear(cowboymat, cowboy_skin, selected_cowboy);
    Wear(rumalmat, cowboy_rumal, selected_rumal);
    Wear(hairmr, hairm, selected_hair);
    Wear(tailmr, tailm, selected_tail);
}

}  // namespace horse
