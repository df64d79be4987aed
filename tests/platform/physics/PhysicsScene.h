// The scene runner's engine with the physics world, and short ways to put colliders and bodies
// in it.
#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "physics/BoxCollider.h"
#include "physics/CapsuleCollider.h"
#include "physics/CharacterController.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "physics/TriggerReceiver.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"

constexpr float kStep = 0.02f;  // exactly one fixed step per frame

struct PhysicsScene : SceneRunner {
    // Must stay declared after `e`, because members are initialised in declaration order and this
    // one adds the subsystem to the finished engine.
    physics::PhysicsWorld& world = e.AddSubsystem<physics::PhysicsWorld>(e);

    engine::GameObject& Object(const std::string& name, engine::Vec3 at) {
        auto& go = e.CreateObject(name);
        go.transform().SetPosition(at);
        return go;
    }
    physics::BoxCollider& Box(const std::string& name, engine::Vec3 at,
                              engine::Vec3 size = engine::Vec3::One(), bool trigger = false) {
        auto& c = Object(name, at).AddComponent<physics::BoxCollider>();
        c.SetSize(size);
        c.SetIsTrigger(trigger);
        return c;
    }
    physics::SphereCollider& Sphere(const std::string& name, engine::Vec3 at, float radius = 0.5f,
                                    bool trigger = false) {
        auto& c = Object(name, at).AddComponent<physics::SphereCollider>();
        c.SetRadius(radius);
        c.SetIsTrigger(trigger);
        return c;
    }
    // A body that moves only when told to (kinematic) or falls freely.
    static physics::Rigidbody& Body(engine::GameObject& go, bool kinematic) {
        auto& b = go.AddComponent<physics::Rigidbody>();
        b.SetIsKinematic(kinematic);
        return b;
    }
    // `n` frames of one fixed step each.
    void FixedSteps(int n) {
        for (int i = 0; i < n; ++i)
            e.Frame(kStep);
    }
};

// Writes every trigger event its object gets as "<who> enter <other>" / "<who> exit <other>".
struct TriggerJournal {
    std::vector<std::string> lines;
    // Compares whole lines, so the names, the verb and the single spaces must match exactly.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            n += l == line;
        return n;
    }
};

class TriggerRecorder : public engine::Component, public physics::TriggerReceiver {
public:
    explicit TriggerRecorder(TriggerJournal& journal) : journal_(journal) {}
    void OnTriggerEnter(physics::Collider& other) override { Write("enter", other); }
    void OnTriggerExit(physics::Collider& other) override { Write("exit", other); }

private:
    // The recorder's own object comes first: on an object "Zone" that is entered by "Ball", the
    // line is "Zone enter Ball".
    void Write(const char* what, physics::Collider& other) {
        journal_.lines.push_back(gameObject().name() + " " + what + " " +
                                 other.gameObject().name());
    }
    // Not owned: the journal has to outlive any trigger call that can still reach this component.
    TriggerJournal& journal_;
};
