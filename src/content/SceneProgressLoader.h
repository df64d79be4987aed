// Loads a scene asynchronously as soon as it starts and shows the progress in a Text, as
// "Loading 45%". The loading screen's stand-in until its own behaviour exists.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "ui/Text.h"

namespace content {

class SceneProgressLoader final : public engine::Component {
public:
    SceneProgressLoader(std::string scene, engine::Handle<ui::Text> progressText)
        : scene_(std::move(scene)), progressText_(progressText) {}

    void Start() override;
    void Update() override;

private:
    void ShowProgress(float progress);

    std::string scene_;
    engine::Handle<ui::Text> progressText_;
    std::shared_ptr<engine::AsyncOperation> load_;
};

}  // namespace content
