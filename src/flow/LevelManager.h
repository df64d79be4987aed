// The opening of a career or race level: sits on each level object with that level's settings.
// When the level's object comes on it places the horse (and in race mode its rider) at the
// start point, gives the level clock its limit, writes the task text into the HUD and plays the
// opening cut-scene, after which the start panel shows.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/Mode.h"
#include "kit/CameraInputMapper.h"

namespace flow {

class LevelManager final : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    std::string level_discription;
    Object cutscene_Cam;
    Object playerpos;  // the horse's start point: position and rotation
    Object cowboypos;  // the rider's start position in race mode
    float CutsceneTime = 0;
    Object Player;
    Object cowboy;
    float time = 0;  // the level's time limit, in seconds
    int tut = 0;
    game::Mode mode = game::Mode::Free;
    // The camera's input mapper: its target is the start point while the career cut-scene plays.
    engine::Handle<kit::CameraInputMapper> InputMapper;

protected:
    void Awake() override;
    void Start() override;

private:
    void WriteTaskText();
    void GiveClockItsLimit();
    engine::Routine StartSequence();
};

}  // namespace flow
