// The name panel: asks once for the player's name and then shows the menu.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/InputField.h"

namespace flow {

class PlayerInfo final : public engine::Component {
public:
    engine::Handle<engine::GameObject> NameObject;  // holds the input field
    engine::Handle<ui::InputField> NameField;       // taken from NameObject on confirm
    engine::Handle<engine::GameObject> MainCanvas;
    engine::Handle<engine::GameObject> ExitCanvas;

    // The confirm button.
    void AddName();

protected:
    void Start() override;
};

}  // namespace flow
