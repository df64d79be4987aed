// The world's looks come from the saved choices; a choice that is no item wears item 1.
#include "horse/selected_player.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "graphics/MeshRenderer.h"
#include "support/NamedCase.h"

namespace {

// Checks how six saved numbers become the looks of horse and rider. Coat, saddle, outfit and scarf
// change the texture inside a shared material, while mane and tail get a different material on
// their renderer. The helpers build lists of four whose entries end in their own index, so a
// result tells which entry was picked. The save has to be written before the component is added,
// because the looks are applied at its start; a later change needs setskins.
graphics::MaterialRef Named(std::string name) {
    auto m = std::make_shared<graphics::Material>();
    m->name = std::move(name);
    return m;
}

// Valid choices run from 0 to 3, so 4 is the first value above the list.
std::vector<graphics::MaterialRef> Four(const std::string& stem) {
    return {Named(stem + "0"), Named(stem + "1"), Named(stem + "2"), Named(stem + "3")};
}

std::vector<std::string> Textures(const std::string& stem) {
    return {stem + "0", stem + "1", stem + "2", stem + "3"};
}

struct LookCase {
    const char* name;
    std::array<int, 6> saved;  // skin, seat, hair, tail, cowboy, rumal
    // The index each part should end up with, in the same order as saved; it differs from saved
    // where the saved number is no item.
    std::array<int, 6> worn;
    bool logged;
};

class Looks : public ::testing::TestWithParam<LookCase> {
protected:
    engine::Engine e;
};

TEST_P(Looks, EachPartWearsItsSavedItem) {
    const LookCase& k = GetParam();
    // Must keep the order of LookCase::saved, since the loop pairs key and value by position.
    const std::array<const char*, 6> keys{"skin", "seat", "hair", "tail", "cowboy", "rumal"};
    for (std::size_t i = 0; i < keys.size(); ++i)
        e.prefs().SetInt(keys[i], k.saved[i]);
    auto& horse = e.CreateObject("Horse");
    auto& mane = e.CreateObject("Mane").AddComponent<graphics::MeshRenderer>();
    auto& tail = e.CreateObject("Tail").AddComponent<graphics::MeshRenderer>();
    // Kept here as well as given to the component, so the checks below can compare the very
    // material object and not just its name.
    const auto hair = Four("mane");
    const auto tails = Four("tail");
    auto coat = Named("Coat"), saddle = Named("Saddle"), outfit = Named("Outfit"),
         scarf = Named("Scarf");
    auto& dress = horse.AddComponentWith<horse::selected_player>([&](horse::selected_player& p) {
        p.horse_skin = Textures("coat");
        p.horse_seat = Textures("saddle");
        p.cowboy_skin = Textures("outfit");
        p.cowboy_rumal = Textures("scarf");
        p.skinmat = coat;
        p.seatmat = saddle;
        p.cowboymat = outfit;
        p.rumalmat = scarf;
        p.hairmr = engine::Handle<graphics::Renderer>(mane);
        p.tailmr = engine::Handle<graphics::Renderer>(tail);
        p.hairm = hair;
        p.tailm = tails;
    });
    // In the Negative case the saved -1 and -7 give "saddle0" and "scarf0", while the hair keeps
    // its valid 2: one bad choice does not reset the others.
    const auto at = [](int i) { return std::to_string(i); };
    EXPECT_EQ(coat->mainTexture, "coat" + at(k.worn[0]));
    EXPECT_EQ(saddle->mainTexture, "saddle" + at(k.worn[1]));
    EXPECT_EQ(mane.material(), hair[static_cast<std::size_t>(k.worn[2])]);
    EXPECT_EQ(tail.material(), tails[static_cast<std::size_t>(k.worn[3])]);
    EXPECT_EQ(outfit->mainTexture, "outfit" + at(k.worn[4]));
    EXPECT_EQ(scarf->mainTexture, "scarf" + at(k.worn[5]));
    EXPECT_EQ(dress.selected_skin, k.worn[0]);
    EXPECT_EQ(dress.selected_rumal, k.worn[5]);
    // A single choice outside the list is enough for the message, and a save with valid choices
    // throughout must not log it.
    EXPECT_EQ(e.log().Contains("is no item; wearing item 1"), k.logged);
}

INSTANTIATE_TEST_SUITE_P(
    Saved, Looks,
    ::testing::Values(LookCase{"FreshSave", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
                      LookCase{"EachItsOwn", {1, 3, 2, 1, 3, 2}, {1, 3, 2, 1, 3, 2}, false},
                      LookCase{"AboveTheList", {4, 0, 0, 9, 0, 0}, {0, 0, 0, 0, 0, 0}, true},
                      LookCase{"Negative", {0, -1, 2, 0, 0, -7}, {0, 0, 2, 0, 0, 0}, true}),
    CaseName<LookCase>);

TEST(SetSkins, AppliesAChoiceMadeAfterTheStart) {
    engine::Engine e;
    auto coat = Named("Coat");
    // Only the coat is set up; the other lists stay empty and the renderers unset, and the start
    // must still dress the coat.
    auto& dress = e.CreateObject("Horse").AddComponentWith<horse::selected_player>(
        [&](horse::selected_player& p) {
            p.horse_skin = Textures("coat");
            p.skinmat = coat;
        });
    // No choice was saved, so the coat wears entry 0.
    EXPECT_EQ(coat->mainTexture, "coat0");
    e.prefs().SetInt("skin", 3);
    dress.setskins();
    EXPECT_EQ(coat->mainTexture, "coat3");
}

}  // namespace
