#include "SpawnPlayerC.h"

#include "TempCharacterSave.h"
#include "engine/Engine.h"
#include "game/CursorLock.h"
#include "kit/AttackTrigger.h"
#include "kit/FollowCamera.h"
#include "kit/Status.h"

namespace freemode {

void SpawnPlayerC::Awake() {
    if (engine::GameObject* character = engine().FindWithTag("Player"))
        Place(*character);
    else
        Build();
}

void SpawnPlayerC::Build() {
    if (!player) {
        log().Error(gameObject().name() + ": SpawnPlayerC has no player template to build");
        return;
    }
    engine::GameObject& copy =
        engine().Instantiate(player, transform().position(), transform().rotation());
    mainCam = engine::Handle<engine::GameObject>(engine().FindWithTag("MainCamera"));
    if (mainCam) {
        if (auto* follow = mainCam->GetComponent<kit::FollowCamera>())
            follow->target = engine::Handle<engine::GameObject>(&copy);
    }
    SavePlayerPosition(copy, prefs());
    SaveTempCharacter(copy, prefs(), log());
    game::SetCursorLocked(engine(), true);
}

void SpawnPlayerC::Place(engine::GameObject& character) {
    const auto* status = character.GetComponent<kit::Status>();
    engine::GameObject* spawn = status ? engine().Find(status->spawnPointName) : nullptr;
    if (spawn && !onLoadGame.get()) {
        character.transform().root().SetPositionAndRotation(spawn->transform().position(),
                                                            spawn->transform().rotation());
    } else if (!status) {
        log().Error(character.name() +
                    ": the character has no status component naming its "
                    "spawn point; it stays where it is");
    } else if (!spawn && !status->spawnPointName.empty()) {
        // A teleporter of another map names a point this map lacks.
        log().Error(character.name() + ": no spawn point \"" + status->spawnPointName +
                    "\" in this map; it stays where it is");
    }
    SavePlayerPosition(character, prefs());
    SaveTempCharacter(character, prefs(), log());
    onLoadGame = false;

    // The camera that came with the character stays; this map's own camera goes.
    engine::GameObject* carried = kit::AttackTrigger::mainCam->get();
    if (!carried)
        return;
    for (engine::GameObject* camera : engine().FindGameObjectsWithTag("MainCamera")) {
        if (camera != carried)
            engine().Destroy(camera);
    }
}

}  // namespace freemode
