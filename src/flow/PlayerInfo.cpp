/*
 * Saves the typed name, marks it as given and replaces the panel with the menu canvases; once
 * "NameAdded" is 1 the panel closes itself at Start.
 */
#include "PlayerInfo.h"

#include "SetShown.h"
#include "engine/Engine.h"

namespace flow {

void PlayerInfo::Start() {
    prefs().SetString("PlayerName", "Tiger");
    if (prefs().GetInt("NameAdded") == 1)
        gameObject().SetActive(false);
}

void PlayerInfo::AddName() {
    if (engine::GameObject* holder = NameObject.get())
        NameField = engine::Handle<ui::InputField>(holder->GetComponent<ui::InputField>());
    // Without an input field the name is empty, and it is still stored.
    const std::string name = NameField ? NameField->text() : std::string();
    log().Info(name);
    prefs().SetString("PlayerName", name);
    prefs().SetInt("NameAdded", 1);
    SetShown(MainCanvas, true);
    SetShown(ExitCanvas, true);
    gameObject().SetActive(false);
}

}  // namespace flow
