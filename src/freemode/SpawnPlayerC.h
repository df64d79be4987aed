// The place of a map scene where free mode's character starts: the first map builds the
// character here; a later map (the character came through a teleporter) moves it to the spawn
// point its status names. Either way the position is saved as the retry's starting place, with
// the character's values.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "engine/Template.h"

namespace freemode {

class SpawnPlayerC final : public engine::Component {
public:
    engine::TemplateRef player;  // the character, built when there is none yet
    // Set while a saved game is being loaded: the saved position stays in force.
    static inline engine::Static<bool> onLoadGame{false};

protected:
    void Awake() override;

private:
    void Build();
    void Place(engine::GameObject& character);

    engine::Handle<engine::GameObject> mainCam;
};

}  // namespace freemode
