// The splash: on the first main-menu visit of a run it fills its bar (5 s at the default
// speed), waits `loadSceneAfter` seconds, then hands over to the name panel, or to the menu
// once a name was given. Later visits in the same run go to the menu at once.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "ui/Image.h"

namespace flow {

class LogoPresetation final : public engine::Component {
public:
    static inline engine::Static<bool> firstLaunch{true};

    bool execution = false;  // the bar is filling
    engine::Handle<engine::GameObject> mainCanvas;
    engine::Handle<engine::GameObject> ExitCanvas;
    engine::Handle<engine::GameObject> NameCanvas;
    engine::Handle<engine::GameObject> loadobj;
    engine::Handle<ui::Image> loadingBarFiller;
    float Speed = 0.2f;        // fill per second
    float loadSceneAfter = 4;  // seconds between the full bar and the hand-over

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void HandOver();
};

}  // namespace flow
