// Where the builders of the world scene find the objects they refer to but do not make: the
// world's horse and camera, the level frame's rider, cut-scene camera, outcome controller and
// HUD. The paths follow engine/ObjectPath.h: a leading "/" names a root.
#pragma once

namespace content {

struct WorldPaths {
    static constexpr const char* kHorse = "/Horse";  // not its figure, which is also "Horse"
    static constexpr const char* kHorseKick = "/Horse/attackVolume";
    static constexpr const char* kMainCamera = "/MainCamera";
    static constexpr const char* kRider = "/cowboy";
    static constexpr const char* kCutSceneCamera = "/cutscene_Cam";
    static constexpr const char* kOutcome = "/QuestManager";
    static constexpr const char* kLevelHud = "/LevelCanvas";
    // The horse's controls, on the level HUD or on free mode's (only one of them is built).
    static constexpr const char* kCameraPad = "cammove";
    static constexpr const char* kBiteImage = "biteImage";
    // On the level HUD: the task prompts, the tutorial's guidance lines, the sleeping fade and
    // career level 2's start countdown.
    static constexpr const char* kEatPrompt = "control/eat_Btn";
    static constexpr const char* kDrinkPrompt = "control/water";
    static constexpr const char* kRunButton = "control/run_btn";
    static constexpr const char* kAttackButton = "control/attack_btn";
    static constexpr const char* kGuidance = "hud/tutorial_info";
    static constexpr const char* kFade = "LevelCanvas/fadar";
    static constexpr const char* kHudCountdown = "LevelCanvas/Countdown";
};

}  // namespace content
