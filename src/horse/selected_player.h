// Dresses the world's horse and rider in the saved choices of the coin shop: coat, saddle,
// outfit and scarf textures onto their materials, mane and tail materials onto their
// renderers. A saved choice that is no item of its list (a hand-edited save) wears item 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "graphics/Material.h"
#include "graphics/Renderer.h"

namespace horse {

class selected_player final : public engine::Component {
public:
    int selected_skin = 0;
    int selected_seat = 0;
    int selected_hair = 0;
    int selected_tail = 0;
    int selected_cowboy = 0;
    int selected_rumal = 0;
    std::vector<std::string> horse_skin;
    std::vector<std::string> horse_seat;
    std::vector<std::string> cowboy_skin;
    std::vector<std::string> cowboy_rumal;
    graphics::MaterialRef skinmat;
    graphics::MaterialRef seatmat;
    graphics::MaterialRef cowboymat;
    graphics::MaterialRef rumalmat;
    engine::Handle<graphics::Renderer> hairmr;
    engine::Handle<graphics::Renderer> tailmr;
    std::vector<graphics::MaterialRef> hairm;
    std::vector<graphics::MaterialRef> tailm;

    void setskins();

protected:
    void Awake() override;

private:
    // The saved choice under `key` when it names an entry of a list of `items`, else 0.
    int Choice(std::string_view key, std::size_t items);
};

}  // namespace horse
