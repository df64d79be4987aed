// Watches the device's internet reachability and writes "loaded" the first time it is seen.
// One watcher serves the run: it survives scene loads, and a later copy from a new visit to
// its scene destroys itself, so the line is written once.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"

namespace ads {

class CheckInternet final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<CheckInternet>> instance;

    bool intt = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Reachable() const;
};

}  // namespace ads
