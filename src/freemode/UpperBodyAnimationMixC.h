// Lets the upper body play its own clips (a bite, a head toss) while the legs keep walking: each
// named clip of the main model's legacy Animation animates only `upperBody` and its children.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace freemode {

class UpperBodyAnimationMixC final : public engine::Component {
public:
    engine::Handle<engine::GameObject> mainModel;  // the status component's main model when unset
    engine::Handle<engine::GameObject> upperBody;  // the bone where the upper body starts
    std::vector<std::string> animationFile{""};    // clip names; the first empty one ends the list

protected:
    void Awake() override;
};

}  // namespace freemode
