#include "HudKeys.h"

#include <array>

#include "content/WorldPaths.h"
#include "ui/Button.h"
#include "ui/Ui.h"

namespace frontend::desktop {

namespace {

struct Direction {
    SDL_Keycode key;
    engine::Vec2 push;
};
constexpr Direction kDirections[] = {
    {SDLK_w, {0, 1}},  {SDLK_UP, {0, 1}},    {SDLK_s, {0, -1}}, {SDLK_DOWN, {0, -1}},
    {SDLK_a, {-1, 0}}, {SDLK_LEFT, {-1, 0}}, {SDLK_d, {1, 0}},  {SDLK_RIGHT, {1, 0}},
};

struct ButtonKey {
    SDL_Keycode key;
    std::array<const char*, 2> buttons;
};
constexpr ButtonKey kButtonKeys[] = {
    {SDLK_f, {content::WorldPaths::kAttackButton, nullptr}},
    {SDLK_e, {content::WorldPaths::kEatPrompt, content::WorldPaths::kDrinkPrompt}},
};

}  // namespace

std::optional<engine::Vec2> PushOf(SDL_Keycode key) {
    for (const Direction& d : kDirections) {
        if (d.key == key)
            return d.push;
    }
    return std::nullopt;
}

engine::Vec2 StickOf(const std::set<SDL_Keycode>& heldKeys) {
    engine::Vec2 stick;
    for (const SDL_Keycode key : heldKeys) {
        if (const std::optional<engine::Vec2> push = PushOf(key))
            stick = stick + *push;
    }
    return {engine::Clamp(stick.x, -1.0f, 1.0f), engine::Clamp(stick.y, -1.0f, 1.0f)};
}

ui::Button* ButtonOfKey(const ui::Ui& ui, SDL_Keycode key) {
    for (const ButtonKey& binding : kButtonKeys) {
        if (binding.key != key)
            continue;
        for (const char* path : binding.buttons) {
            ui::Button* button = path ? ui.FindByName<ui::Button>(path) : nullptr;
            if (button && button->operable())
                return button;
        }
    }
    return nullptr;
}

}  // namespace frontend::desktop
