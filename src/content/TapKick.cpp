/*
 * Polls the pointer every frame and gives up at the first thing missing: a press, a current
 * camera, a hit, the right tag or a rigid body. Only when all are present does it push the body,
 * play the clip and log the kick.
 */
#include "TapKick.h"

#include <string>

#include "animation/Animation.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "input/Input.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"

namespace content {

void TapKick::Update() {
    if (!engine().Get<input::Input>().GetMouseButtonDown(0))
        return;
    const graphics::Camera* camera = graphics::Camera::Current(engine());
    if (!camera)
        return;
    const app::Application& app = engine().Get<app::Application>();
    const engine::Vec2 screen{static_cast<float>(app.screenWidth()),
                              static_cast<float>(app.screenHeight())};
    // The ray's direction is used again below to place the blast 0.5 back towards the camera: a
    // hit at z 10 along (0, 0, 1) puts it at z 9.5.
    const engine::Ray ray =
        camera->ScreenPointToRay(engine().Get<input::Input>().mousePosition(), screen);
    const auto hit = engine().Get<physics::PhysicsWorld>().Raycast(ray);
    if (!hit || !hit->gameObject || !hit->gameObject->CompareTag("Target") || !hit->rigidbody)
        return;
    // The blast sits just in front of the hit point, so the body flies away from the camera.
    hit->rigidbody->AddExplosionForce(force, hit->point - ray.direction * 0.5f, kickRadius, 0.5f,
                                      physics::ForceMode::Impulse);
    // The clip is optional: a target without an Animation is still kicked and logged.
    if (auto* clips = hit->gameObject->GetComponent<animation::Animation>())
        clips->Play("Wobble");
    log().Info(std::string(kKickedLine) + hit->gameObject->name());
}

}  // namespace content
