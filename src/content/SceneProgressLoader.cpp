/*
 * Starts the load once in Start, keeps the operation, and polls it on each Update to refresh the
 * shown percentage.
 */
#include "SceneProgressLoader.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Engine.h"

namespace content {

void SceneProgressLoader::Start() {
    load_ = engine().LoadSceneAsync(scene_);
    ShowProgress(load_->progress());
}

void SceneProgressLoader::Update() {
    if (load_)
        ShowProgress(load_->progress());
}

// Rounds to the nearest whole number, so 0.456 shows as 46%. A text that no longer resolves is
// skipped and the load goes on.
void SceneProgressLoader::ShowProgress(float progress) {
    if (ui::Text* text = progressText_.get()) {
        text->text = fmt::format("Loading {}%", static_cast<int>(std::lround(progress * 100)));
    }
}

}  // namespace content
