// While its object is on, the listed objects are off, and the other way round.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace extras {

class hideUnhideOnEnableDisable final : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> objects;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAll(bool shown);
};

}  // namespace extras
