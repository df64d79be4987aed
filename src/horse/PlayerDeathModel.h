// Shows one of several models, chosen by the saved "playercount". A saved index that names no
// model (a hand-edited save) shows the first one and says so in the log.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace horse {

class PlayerDeathModel final : public engine::Component {
public:
    static constexpr std::string_view kBadIndexLine = "PlayerDeathModel: no model at playercount ";

    std::vector<engine::Handle<engine::GameObject>> models;

protected:
    void Awake() override;
};

}  // namespace horse
