#include "CheckPointC.h"

#include "TempCharacterSave.h"
#include "engine/Engine.h"
#include "physics/Collider.h"

namespace freemode {

void CheckPointC::OnTriggerEnter(physics::Collider& other) {
    engine::GameObject& character = other.gameObject();
    if (!character.CompareTag("Player"))
        return;
    // The retry starts from the checkpoint itself, a place known to be safe, rather than from
    // wherever in its volume the character happened to step in.
    SavePlayerPosition(gameObject(), prefs());
    SaveTempCharacter(character, prefs(), log());
    log().Info(std::string(kSavedLine) + gameObject().name());
}

}  // namespace freemode
