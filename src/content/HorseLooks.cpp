#include "HorseLooks.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "FigureRig.h"
#include "HorseFigure.h"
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
// Prices pair with items by position: the third mane, mane_White, costs 600.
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

namespace {

// The tack and the rider are shaped on the grown horse's skeleton (HorseFigure.h): each ring is
// a centre (y, z on the middle line or x, y, z), half sizes and a bone.
Ring On(float y, float z, float hw, float hh, int bone, int blend = -1, float t = 0) {
    return {{0, y, z}, hw, hh, bone, blend, t};
}
Ring At(float x, float y, float z, float hw, float hh, int bone = kSpine) {
    return {{x, y, z}, hw, hh, bone, -1, 0};
}

graphics::MeshRef SaddleMesh() {
    SkinBuilder skin(HorseSkeleton());
    // The seat from cantle to pommel, the flaps down the flanks.
    skin.Tube({On(1.6f, -0.44f, 0.18f, 0.05f, kSpine), On(1.66f, -0.34f, 0.3f, 0.07f, kSpine),
               On(1.64f, -0.08f, 0.34f, 0.06f, kSpine), On(1.66f, 0.16f, 0.3f, 0.07f, kSpine),
               On(1.72f, 0.25f, 0.12f, 0.06f, kSpine)},
              0, 10);
    skin.Pair({At(-0.3f, 1.62f, -0.06f, 0.025f, 0.2f), At(-0.41f, 1.22f, -0.02f, 0.025f, 0.17f)}, 0,
              6);
    return skin.Build("Saddle");
}

graphics::MeshRef ManeMesh() {
    SkinBuilder skin(HorseSkeleton());
    // Along the crest from the withers to the poll, full enough to read from either side, and
    // the forelock over the brow.
    skin.Tube(
        {On(1.6f, 0.4f, 0.04f, 0.06f, kChest, kNeck1, 0.5f),
         On(1.84f, 0.65f, 0.065f, 0.13f, kNeck1, kNeck2, 0.5f),
         On(2.04f, 0.85f, 0.065f, 0.13f, kNeck2), On(2.2f, 1.0f, 0.05f, 0.08f, kNeck2, kHead, 0.6f),
         On(2.27f, 1.1f, 0.03f, 0.04f, kHead)},
        0, 6);
    skin.Tube({On(2.25f, 1.12f, 0.05f, 0.02f, kHead), On(2.14f, 1.22f, 0.04f, 0.015f, kHead),
               On(2.08f, 1.26f, 0.01f, 0.01f, kHead)},
              0, 5);
    return skin.Build("Mane");
}

graphics::MeshRef TailMesh() {
    SkinBuilder skin(HorseSkeleton());
    // From the dock it hangs to about the hocks, fullest halfway down.
    skin.Tube({On(1.4f, -0.95f, 0.05f, 0.05f, kTail1), On(1.28f, -1.04f, 0.07f, 0.06f, kTail1),
               On(1.05f, -1.12f, 0.1f, 0.08f, kTail2),
               On(0.8f, -1.16f, 0.11f, 0.08f, kTail2, kTail3, 0.5f),
               On(0.55f, -1.17f, 0.1f, 0.07f, kTail3), On(0.42f, -1.16f, 0.04f, 0.03f, kTail3)},
              0, 8);
    return skin.Build("Tail");
}

constexpr int kCloth = 0, kSkin = 1, kLeather = 2;

// The rider in its outfit: astride in the saddle, or standing on its own feet.
graphics::MeshRef RiderMesh(bool astride) {
    SkinBuilder skin(HorseSkeleton());
    // Standing, the same body stands on the ground with its legs straight down.
    const float drop = astride ? 0 : 0.78f;
    const auto p = [drop](float x, float y, float z, float hw, float hh, int bone = kSpine) {
        return At(x, y - drop, z, hw, hh, bone);
    };
    skin.Tube({p(0, 1.7f, -0.16f, 0.16f, 0.1f), p(0, 1.95f, -0.14f, 0.15f, 0.09f),
               p(0, 2.18f, -0.12f, 0.19f, 0.1f), p(0, 2.25f, -0.12f, 0.1f, 0.07f)},
              kCloth);
    if (astride) {
        skin.Pair({p(-0.12f, 1.74f, -0.1f, 0.075f, 0.075f), p(-0.33f, 1.56f, 0.1f, 0.07f, 0.07f),
                   p(-0.42f, 1.2f, 0.0f, 0.055f, 0.055f)},
                  kCloth, 6);
        skin.Pair({p(-0.42f, 1.22f, 0.0f, 0.06f, 0.06f), p(-0.43f, 1.06f, 0.06f, 0.06f, 0.07f),
                   p(-0.43f, 1.04f, 0.14f, 0.04f, 0.03f)},
                  kLeather, 6);
        skin.Pair({p(-0.2f, 2.18f, -0.12f, 0.055f, 0.055f), p(-0.25f, 1.95f, 0.02f, 0.05f, 0.05f),
                   p(-0.13f, 1.87f, 0.24f, 0.04f, 0.04f)},
                  kCloth, 6);
    } else {
        skin.Pair({p(-0.1f, 1.72f, -0.14f, 0.075f, 0.075f), p(-0.1f, 1.3f, -0.14f, 0.065f, 0.065f),
                   p(-0.1f, 0.95f, -0.14f, 0.055f, 0.055f)},
                  kCloth, 6);
        skin.Pair({p(-0.1f, 0.97f, -0.14f, 0.06f, 0.06f), p(-0.1f, 0.8f, -0.12f, 0.06f, 0.07f),
                   p(-0.1f, 0.78f, -0.02f, 0.04f, 0.03f)},
                  kLeather, 6);
        skin.Pair({p(-0.21f, 2.18f, -0.12f, 0.055f, 0.055f), p(-0.24f, 1.95f, -0.12f, 0.05f, 0.05f),
                   p(-0.25f, 1.72f, -0.1f, 0.04f, 0.04f)},
                  kCloth, 6);
    }
    // The face and a hat.
    skin.Tube({p(0, 2.26f, -0.12f, 0.05f, 0.05f), p(0, 2.34f, -0.11f, 0.1f, 0.1f),
               p(0, 2.45f, -0.11f, 0.11f, 0.11f), p(0, 2.54f, -0.11f, 0.08f, 0.08f)},
              kSkin);
    skin.Tube({p(0, 2.52f, -0.11f, 0.22f, 0.22f), p(0, 2.545f, -0.11f, 0.22f, 0.22f)}, kLeather,
              10);
    skin.Tube({p(0, 2.54f, -0.11f, 0.11f, 0.11f), p(0, 2.68f, -0.11f, 0.09f, 0.09f)}, kLeather);
    return skin.Build(astride ? "RiderAstride" : "Rider");
}

graphics::MeshRef ScarfMesh(bool astride) {
    SkinBuilder skin(HorseSkeleton());
    const float drop = astride ? 0 : 0.78f;
    skin.Tube({At(0, 2.19f - drop, -0.12f, 0.13f, 0.1f), At(0, 2.28f - drop, -0.12f, 0.11f, 0.09f)},
              0, 8);
    // Its ends flying out behind.
    skin.Tube(
        {At(0, 2.24f - drop, -0.22f, 0.06f, 0.015f), At(0, 2.08f - drop, -0.34f, 0.05f, 0.01f)}, 0,
        4);
    return skin.Build(astride ? "ScarfAstride" : "Scarf");
}

// The bones of the horse figure below `object`, or of the one it rides (an ancestor's);
// empty when there is no horse figure: the parts then stand as they were made.
std::vector<engine::Handle<engine::GameObject>> HorseBones(engine::GameObject& object) {
    for (engine::Transform* at = &object.transform(); at; at = at->parent()) {
        auto bones = FindBones(at->gameObject(), HorseSkeleton());
        if (!bones.empty())
            return bones;
    }
    return {};
}

}  // namespace

DressedHorse AddTack(engine::GameObject& horse, graphics::MaterialRef coat) {
    DressedHorse dressed;
    dressed.coat = std::move(coat);
    dressed.saddle = PlainMaterial("Saddle", {0.40f, 0.22f, 0.10f, 1});
    static const graphics::MeshRef saddle = SaddleMesh(), mane = ManeMesh(), tail = TailMesh();
    const auto bones = HorseBones(horse);
    AddSkinnedChild(horse, "Saddle", saddle, {dressed.saddle}, bones);
    // The world's look comes from selected_player; until it dresses them, item 1.
    dressed.mane =
        AddSkinnedChild(horse, "Mane", mane, {HorseLooks::Materials(Keys::hair).front()}, bones);
    dressed.tail =
        AddSkinnedChild(horse, "Tail", tail, {HorseLooks::Materials(Keys::tail).front()}, bones);
    return dressed;
}

namespace {

void DressRider(engine::GameObject& rider, DressedHorse& dressed, bool seatLater) {
    dressed.outfit = PlainMaterial("Outfit", {0.25f, 0.35f, 0.60f, 1});
    dressed.scarf = PlainMaterial("Scarf", {0.80f, 0.15f, 0.15f, 1});
    static const graphics::MeshRef astrideBody = RiderMesh(true), standingBody = RiderMesh(false);
    static const graphics::MeshRef astrideScarf = ScarfMesh(true), standingScarf = ScarfMesh(false);
    static const graphics::MaterialRef skin = PlainMaterial("RiderSkin", {0.86f, 0.66f, 0.52f, 1});
    static const graphics::MaterialRef leather =
        PlainMaterial("RiderBoots", {0.22f, 0.14f, 0.08f, 1});
    // On a horse it sits in the saddle and moves with the horse's back; alone it stands.
    const auto bones = HorseBones(rider);
    const bool astride = !bones.empty() || seatLater;
    AddSkinnedChild(rider, "Outfit", astride ? astrideBody : standingBody,
                    {dressed.outfit, skin, leather}, bones);
    AddSkinnedChild(rider, "Scarf", astride ? astrideScarf : standingScarf, {dressed.scarf}, bones);
}

}  // namespace

void AddRiderClothes(engine::GameObject& rider, DressedHorse& dressed) {
    DressRider(rider, dressed, false);
}

void AddRiderClothesAstride(engine::GameObject& rider, DressedHorse& dressed) {
    DressRider(rider, dressed, true);
}

void SeatRider(engine::GameObject& rider, engine::GameObject& horse) {
    const auto bones = HorseBones(horse);
    for (const char* part : {"Outfit", "Scarf"}) {
        engine::GameObject* clothes = FindBelow(rider, part);
        auto* renderer = clothes ? clothes->GetComponent<graphics::SkinnedMeshRenderer>() : nullptr;
        if (renderer)
            renderer->bones = bones;
    }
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
    AddRiderClothesAstride(rider, dressed);
    WearSavedLooks(rider, dressed);
}

}  // namespace content
