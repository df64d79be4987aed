/*
 * Finds the main camera by tag at start and passes the shake to its follow camera; without either,
 * nothing happens.
 */
#include "ShakeCameraC.h"

#include "engine/Engine.h"
#include "kit/FollowCamera.h"

namespace extras {

void ShakeCameraC::Start() {
    engine::GameObject* camera = engine().FindWithTag("MainCamera");
    if (auto* follow = camera ? camera->GetComponent<kit::FollowCamera>() : nullptr)
        follow->CameraShake(shakeValue, shakeDuration);
}

}  // namespace extras
