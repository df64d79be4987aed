// Picks rendering quality, fog and view distance from the device's API level, read off the
// operating-system description ("Android OS 11 / API-30 (...)"). A description without a
// number there leaves the scene's settings alone.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "graphics/Camera.h"
#include "ui/Text.h"

namespace flow {

// The number in the three characters after the first "-", blanks around it allowed; nothing
// when there is no hyphen or no whole number there.
std::optional<int> ApiLevelOf(std::string_view operatingSystem);

class qualitysetting final : public engine::Component {
public:
    engine::Handle<graphics::Camera> mcam;
    engine::Handle<ui::Text> apino;

    static inline engine::Static<int> apiLevel{0};

protected:
    void Start() override;
};

}  // namespace flow
