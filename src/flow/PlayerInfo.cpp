#include "PlayerInfo.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/SetShown.h"

namespace flow {

void PlayerInfo::Start() {
    prefs().SetString(game::Keys::PlayerName, game::kDefaultPlayerName);
    if (prefs().GetInt(game::Keys::NameAdded) == 1)
        gameObject().SetActive(false);
}

void PlayerInfo::AddName() {
    if (engine::GameObject* holder = NameObject.get())
        NameField = engine::Handle<ui::InputField>(holder->GetComponent<ui::InputField>());
    const std::string name = NameField ? NameField->text() : std::string();
    log().Info(name);
    prefs().SetString(game::Keys::PlayerName, name);
    prefs().SetInt(game::Keys::NameAdded, 1);
    game::SetShown(MainCanvas, true);
    game::SetShown(ExitCanvas, true);
    gameObject().SetActive(false);
}

}  // namespace flow
