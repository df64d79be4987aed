// The main menu's first-run loading bar: on the first menu visit of a run it fills (5 s at the
// default speed) under the native-style banner, then shows the menu; on later visits it hands
// over at once.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "ui/Image.h"

namespace flow {

class LoadingOnMainMenu final : public engine::Component {
public:
    engine::Handle<ui::Image> loadingBarFiller;
    engine::Handle<engine::GameObject> MainCanvas;
    float Speed = 0.2f;  // fill per second

    static inline engine::Static<bool> firsttime{true};

protected:
    void Start() override;
    void Update() override;

private:
    void HandOver();
};

}  // namespace flow
