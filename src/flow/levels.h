// The career level selector: switches on the level object chosen under "Quest".
#pragma once

#include "LevelSelector.h"
#include "engine/Statics.h"

namespace flow {

class levels final : public LevelSelector {
public:
    // The selector that started last; the level's behaviours read `levelno` through it.
    static inline engine::Static<engine::Handle<levels>> instance;

protected:
    void Start() override;
};

}  // namespace flow
