// SDL's keys under the names the game asks the input for.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frontend/desktop/KeyNames.h"
#include "input/Input.h"

namespace frontend::desktop::testing {
namespace {

struct KeyCase {
    SDL_Keycode key;
    std::string name;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class KeyNameOf : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyNameOf, IsTheGamesName) {
    EXPECT_EQ(KeyName(GetParam().key), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyNameOf,
    ::testing::Values(KeyCase{SDLK_e, "e"}, KeyCase{SDLK_z, "z"}, KeyCase{SDLK_0, "0"},
                      KeyCase{SDLK_9, "9"}, KeyCase{SDLK_SPACE, "space"},
                      KeyCase{SDLK_RETURN, "Return"}, KeyCase{SDLK_KP_ENTER, "Return"},
                      KeyCase{SDLK_ESCAPE, std::string(input::kBackKey)}, KeyCase{SDLK_F1, "F1"},
                      KeyCase{SDLK_F5, "F5"}, KeyCase{SDLK_F12, "F12"},
                      KeyCase{SDLK_LSHIFT, "LeftShift"}, KeyCase{SDLK_LCTRL, "LeftControl"},
                      KeyCase{SDLK_UP, "UpArrow"}, KeyCase{SDLK_LEFT, "LeftArrow"},
                      // Keys the game has no name for stay out of its input.
                      KeyCase{SDLK_F13, ""}, KeyCase{SDLK_CAPSLOCK, ""}));

}  // namespace
}  // namespace frontend::desktop::testing
