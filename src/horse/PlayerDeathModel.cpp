#include "PlayerDeathModel.h"

#include <string>

#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace horse {

void PlayerDeathModel::Awake() {
    for (const auto& model : models) {
        if (engine::GameObject* m = model.get())
            m->SetActive(false);
    }
    if (models.empty())
        return;
    const int saved = prefs().GetInt(game::Keys::playercount);
    std::size_t index = static_cast<std::size_t>(saved);
    if (saved < 0 || index >= models.size()) {
        log().Info(std::string(kBadIndexLine) + std::to_string(saved) + ", showing the first");
        index = 0;
    }
    if (engine::GameObject* m = models[index].get())
        m->SetActive(true);
}

}  // namespace horse
