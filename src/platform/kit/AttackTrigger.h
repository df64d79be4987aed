// The action-RPG kit's attack volume: a trigger volume in front of an attacker that opens for a
// moment on Attack() and deals physical damage to the characters tagged `targetTag` it touches,
// once each per opening, and makes each of them flinch away from the attacker. It sits on its own
// object (a child of the attacker) with a trigger collider; the attack's strength is the total
// attack of the attacker's status component (`damage` when the attacker has none).
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace physics {
class Collider;
}  // namespace physics

namespace kit {

class Status;

class AttackTrigger final : public engine::Component, public physics::TriggerReceiver {
public:
    std::string targetTag = "Enemy";
    float openTime = 0.25f;  // seconds of game time the volume stays open
    int damage = 1;          // without a status component on the attacker

    // Opens the volume; an attack while it is open changes nothing.
    void Attack();
    bool open() const { return open_; }
    // The damage popup texts of the hits of the last opening, in the order they landed.
    const std::vector<std::string>& lastHits() const { return hits_; }

    void OnTriggerEnter(physics::Collider& other) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine CloseAfterOpening();
    void SetVolume(bool on);
    int Strength() const;

    engine::Handle<physics::Collider> volume_;
    engine::Handle<Status> attacker_;
    std::vector<engine::Handle<Status>> struck_;
    std::vector<std::string> hits_;
    bool open_ = false;
};

}  // namespace kit
