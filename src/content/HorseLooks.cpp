#include "HorseLooks.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "MeshShape.h"
#include "WorldLook.h"
#include "game/PrefKeys.h"
#include "graphics/MeshRenderer.h"
#include "graphics/Primitives.h"
#include "horse/selected_player.h"

namespace content {

using game::Keys;

namespace {

// Item 1 is free; each later one costs more.
constexpr std::array<int, 4> kTexturePrices{0, 500, 1000, 2000};
constexpr std::array<int, 4> kHairPrices{0, 300, 600, 1200};

// Black, blond, white and chestnut, the order of the mane and tail items.
constexpr std::array<engine::Color, 4> kHairColours{{{0.08f, 0.07f, 0.06f, 1},
                                                     {0.90f, 0.78f, 0.48f, 1},
                                                     {0.94f, 0.94f, 0.92f, 1},
                                                     {0.55f, 0.24f, 0.12f, 1}}};

}  // namespace

const std::array<LookCategory, 6>& HorseLooks::Categories() {
    static const std::array<LookCategory, 6> categories{{
        {std::string(Keys::skin),
         "Coat",
         std::string(Keys::skinitem),
         {"coat_bay", "coat_black", "coat_grey", "coat_palomino"},
         kTexturePrices},
        {std::string(Keys::seat),
         "Saddle",
         std::string(Keys::seatitem),
         {"saddle_brown", "saddle_black", "saddle_red", "saddle_blue"},
         kTexturePrices},
        {std::string(Keys::hair),
         "Mane",
         std::string(Keys::hairitem),
         {"mane_Black", "mane_Blond", "mane_White", "mane_Chestnut"},
         kHairPrices},
        {std::string(Keys::tail),
         "Tail",
         std::string(Keys::tailitem),
         {"tail_Black", "tail_Blond", "tail_White", "tail_Chestnut"},
         kHairPrices},
        {std::string(Keys::cowboy),
         "Outfit",
         std::string(Keys::cowboyitem),
         {"outfit_denim", "outfit_leather", "outfit_check", "outfit_white"},
         kTexturePrices},
        {std::string(Keys::rumal),
         "Scarf",
         std::string(Keys::rumalitem),
         {"scarf_red", "scarf_blue", "scarf_green", "scarf_yellow"},
         kTexturePrices},
    }};
    return categories;
}

const LookCategory& HorseLooks::Category(std::string_view key) {
    for (const LookCategory& c : Categories()) {
        if (c.key == key)
            return c;
    }
    throw std::invalid_argument("no look category " + std::string(key));
}

std::vector<graphics::MaterialRef> HorseLooks::Materials(std::string_view key) {
    const LookCategory& category = Category(key);
    std::vector<graphics::MaterialRef> materials;
    for (std::size_t i = 0; i < category.items.size(); ++i)
        materials.push_back(PlainMaterial(category.items[i], kHairColours[i]));
    return materials;
}

DressedHorse AddTack(engine::GameObject& horse, graphics::MaterialRef coat) {
    DressedHorse dressed;
    dressed.coat = std::move(coat);
    dressed.saddle = PlainMaterial("Saddle", {0.40f, 0.22f, 0.10f, 1});
    AddShapeChild(horse, "Saddle", {0, 1.65f, -0.1f},
                  graphics::Primitives::Box({0.95f, 0.15f, 0.7f}), dressed.saddle);
    // The world's look comes from selected_player; until it dresses them, item 1.
    engine::GameObject& mane = AddShapeChild(horse, "Mane", {0, 2.0f, 0.9f},
                                             graphics::Primitives::Box({0.12f, 0.5f, 0.5f}),
                                             HorseLooks::Materials(Keys::hair).front());
    dressed.mane = mane.GetComponent<graphics::MeshRenderer>();
    engine::GameObject& tail = AddShapeChild(horse, "Tail", {0, 1.2f, -1.1f},
                                             graphics::Primitives::Box({0.12f, 0.7f, 0.15f}),
                                             HorseLooks::Materials(Keys::tail).front());
    dressed.tail = tail.GetComponent<graphics::MeshRenderer>();
    return dressed;
}

void AddRiderClothes(engine::GameObject& rider, DressedHorse& dressed) {
    dressed.outfit = PlainMaterial("Outfit", {0.25f, 0.35f, 0.60f, 1});
    dressed.scarf = PlainMaterial("Scarf", {0.80f, 0.15f, 0.15f, 1});
    AddShapeChild(rider, "Outfit", {0, 1.8f, 0}, graphics::Primitives::Cylinder(0.34f, 0.7f),
                  dressed.outfit);
    AddShapeChild(rider, "Scarf", {0, 2.2f, 0}, graphics::Primitives::Cylinder(0.2f, 0.12f),
                  dressed.scarf);
}

namespace {

std::vector<std::string> Textures(std::string_view key) {
    const LookCategory& category = HorseLooks::Category(key);
    return {category.items.begin(), category.items.end()};
}

}  // namespace

void WearSavedLooks(engine::GameObject& holder, const DressedHorse& dressed) {
    holder.AddComponentWith<horse::selected_player>([&](horse::selected_player& p) {
        if (dressed.coat) {
            p.horse_skin = Textures(Keys::skin);
            p.skinmat = dressed.coat;
        }
        if (dressed.saddle) {
            p.horse_seat = Textures(Keys::seat);
            p.seatmat = dressed.saddle;
        }
        if (dressed.mane) {
            p.hairmr = dressed.mane;
            p.hairm = HorseLooks::Materials(Keys::hair);
        }
        if (dressed.tail) {
            p.tailmr = dressed.tail;
            p.tailm = HorseLooks::Materials(Keys::tail);
        }
        if (dressed.outfit) {
            p.cowboy_skin = Textures(Keys::cowboy);
            p.cowboymat = dressed.outfit;
        }
        if (dressed.scarf) {
            p.cowboy_rumal = Textures(Keys::rumal);
            p.rumalmat = dressed.scarf;
        }
    });
}

void DressWorldHorse(engine::GameObject& horse, graphics::MaterialRef coat) {
    WearSavedLooks(horse, AddTack(horse, std::move(coat)));
}

void DressWorldRider(engine::GameObject& rider) {
    DressedHorse dressed;
    AddRiderClothes(rider, dressed);
    WearSavedLooks(rider, dressed);
}

}  // namespace content
