// The life of a persistent singleton: the first instance of the run keeps
// serving across scene loads; a duplicate from a later visit to its scene destroys itself.
#pragma once

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Statics.h"

namespace game {

// Call from Awake. Returns false for a duplicate, whose object is then on its way out. The
// duplicate is told apart before anything is marked to survive, so that nothing of its scene
// is kept by mistake.
template <typename T>
bool KeepFirst(T& self, engine::Static<engine::Handle<T>>& instance) {
    if (instance.get()) {
        self.engine().Destroy(&self.gameObject());
        return false;
    }
    self.engine().DontDestroyOnLoad(self.gameObject());
    instance = engine::Handle<T>(self);
    return true;
}

}  // namespace game
