#include "HorsePicture.h"

#include <cstddef>

#include "HorseLooks.h"
#include "SceneWidgets.h"
#include "game/PrefKeys.h"
#include "ui/Image.h"

namespace content {

namespace {

using game::Keys;

// The saved item of `key`, 0 to 3; anything else is item 1.
std::size_t SavedItem(const engine::PrefStore& prefs, std::string_view key) {
    const int saved = prefs.GetInt(key);
    return saved >= 0 && saved < 4 ? static_cast<std::size_t>(saved) : 0;
}

}  // namespace

engine::GameObject& AddHorsePicture(engine::GameObject& parent, std::string name, engine::Rect rect,
                                    const engine::PrefStore& prefs) {
    engine::GameObject& picture = AddChild(parent, std::move(name));
    constexpr engine::Color kAsDrawn{1, 1, 1, 1};
    // The coat and saddle layers take their textures' colours; mane and tail their materials'.
    const auto textureLayer = [&](const char* layer, const char* sprite, std::string_view key) {
        const std::string& item = HorseLooks::Category(key).items[SavedItem(prefs, key)];
        AddPicture(picture, layer, std::string(sprite) + "/" + item, rect, kAsDrawn);
    };
    const auto hairLayer = [&](const char* layer, const char* sprite, std::string_view key) {
        const graphics::MaterialRef material = HorseLooks::Materials(key)[SavedItem(prefs, key)];
        AddPicture(picture, layer, sprite, rect, material->color);
    };
    textureLayer("coat", "horse_coat", Keys::skin);
    textureLayer("saddle", "horse_saddle", Keys::seat);
    hairLayer("mane", "horse_mane", Keys::hair);
    hairLayer("tail", "horse_tail", Keys::tail);
    return picture;
}

}  // namespace content
