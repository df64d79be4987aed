// The trigger contacts going on and the delivery of their enter and exit events.
//
// Events are collected first and delivered afterwards, each one re-checked through handles,
// so handlers may destroy or deactivate objects and add colliders while events go out. Per
// contact, each side gets at most one enter and, only after it, one exit: a side whose
// contact ended before its enter was delivered hears nothing of it. Receivers are the
// components that inherit TriggerReceiver; an object switched off hears nothing, and one that
// a handler shows again before its turn comes hears its exit as usual.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "ColliderPair.h"

namespace physics {

class Collider;

class TriggerTracker {
public:
    // `touching`: every pair that may raise events and touches after this step, sorted and
    // without duplicates. Delivers the exits of contacts that ended, then the new enters.
    void Update(const std::vector<ColliderPair>& touching);
    // `leaving` leaves the world: its contacts end now and every side that got the enter
    // gets the exit, as long as its object is still active.
    void EndContactsOf(const Collider& leaving);
    void Clear() {
        contacts_.clear();
        byCollider_.clear();
    }

    std::size_t size() const { return contacts_.size(); }
    bool Touching(Collider& a, Collider& b) const;

private:
    struct Entered {
        bool first = false;
        bool second = false;
    };
    void DeliverEnter(const ColliderPair& pair);
    static void DeliverExit(const ColliderPair& pair, Entered entered);
    bool Insert(const ColliderPair& pair);
    void Erase(std::map<ColliderPair, Entered>::iterator found);

    struct IdHash {
        std::size_t operator()(engine::ObjectId id) const {
            return std::hash<std::uint64_t>{}((std::uint64_t{id.slot} << 32) | id.gen);
        }
    };

    std::map<ColliderPair, Entered> contacts_;
    // The same contacts by each of their two colliders, so that one leaving finds its own
    // without reading everyone's (projectiles leave every frame, among a thousand contacts).
    std::unordered_map<engine::ObjectId, std::vector<ColliderPair>, IdHash> byCollider_;
};

}  // namespace physics
