// The looks the coin shop sells and the parts they dress: for each of the six categories its
// selection key, its four items (textures or mane and tail materials) and their prices, and the
// saddle, mane, tail, outfit and scarf that a horse figure and its rider wear. The customisation
// scene's display model and the world's horse and rider are dressed from the same catalogue.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "graphics/Material.h"
#include "graphics/Renderer.h"

namespace content {

struct LookCategory {
    std::string key;                   // the selection key ("skin", "seat", ...)
    std::string title;                 // what the shop panel says
    std::string ownership;             // stem of the ownership keys: stem1 ... stem4
    std::array<std::string, 4> items;  // texture names, or the names of mane and tail materials
    std::array<int, 4> prices;
};

struct HorseLooks {
    // In the shop's order: coat, saddle, mane, tail, rider's outfit, rider's scarf.
    static const std::array<LookCategory, 6>& Categories();
    static const LookCategory& Category(std::string_view key);
    // The four mane or tail materials of `key` ("hair" or "tail"), fresh for one scene.
    static std::vector<graphics::MaterialRef> Materials(std::string_view key);
};

// What the looks are worn on; the materials are the figure's own, shared by its parts.
struct DressedHorse {
    graphics::MaterialRef coat;
    graphics::MaterialRef saddle;
    graphics::MaterialRef outfit;
    graphics::MaterialRef scarf;
    engine::Handle<graphics::Renderer> mane;
    engine::Handle<graphics::Renderer> tail;
};

// A saddle, a mane and a tail made to the horse figure's shape (HorseFigure.h), as children of
// `horse` skinned to the bones of the figure below it (they move with its back, neck and tail;
// without a figure they stand as made), drawn in the given coat (its textures change with the
// coat); fresh saddle material.
DressedHorse AddTack(engine::GameObject& horse, graphics::MaterialRef coat);
// The rider's outfit (the whole rider: clothes, face, boots and hat) and scarf on `rider`, each
// in a fresh material: astride in the saddle, moving with the horse's back, when `rider` is on a
// horse figure (one below it or below an ancestor), else standing on its own feet.
void AddRiderClothes(engine::GameObject& rider, DressedHorse& dressed);
// The same, astride whatever horse SeatRider later puts it on: until then it is drawn nowhere.
void AddRiderClothesAstride(engine::GameObject& rider, DressedHorse& dressed);
// Bends the astride rider's outfit and scarf with the bones of the horse figure below `horse`,
// so the rider sits in that horse's saddle wherever its own object stands.
void SeatRider(engine::GameObject& rider, engine::GameObject& horse);

// The world's horse and rider: their tack or clothes, and a selected_player that dresses them
// in the saved choices when they first appear.
void DressWorldHorse(engine::GameObject& horse, graphics::MaterialRef coat);
// The level's rider is made astride: the scene seats it on the world's horse once both exist.
void DressWorldRider(engine::GameObject& rider);
// A selected_player on `holder` that puts the saved choices on everything `dressed` holds (the
// customisation scene's display model opens in the looks the player chose).
void WearSavedLooks(engine::GameObject& holder, const DressedHorse& dressed);

}  // namespace content
