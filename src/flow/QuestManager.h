// The level outcome controller of the world scene. Its two shared flags outlive the scene:
// when one is set, the customisation scene opens directly on that mode's level grid.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"

namespace flow {

class QuestManager : public engine::Component {
public:
    static inline engine::Static<engine::Handle<QuestManager>> instance;
    static inline engine::Static<bool> carreerlevelselction{false};
    static inline engine::Static<bool> racelevelselection{false};
};

}  // namespace flow
