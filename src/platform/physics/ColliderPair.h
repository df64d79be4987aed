// Two colliders in a fixed order (by object id), the key of trigger contacts and of ignored
// pairs.
#pragma once

#include <tuple>

#include "engine/Handle.h"

namespace physics {

class Collider;

struct ColliderPair {
    engine::Handle<Collider> first;
    engine::Handle<Collider> second;

    static ColliderPair Of(engine::Handle<Collider> a, engine::Handle<Collider> b) {
        return Less(a.id(), b.id()) ? ColliderPair{a, b} : ColliderPair{b, a};
    }
    bool Has(engine::ObjectId id) const { return first.id() == id || second.id() == id; }
    // The member that is not `id`.
    engine::Handle<Collider> Other(engine::ObjectId id) const {
        return first.id() == id ? second : first;
    }

    static bool Less(engine::ObjectId a, engine::ObjectId b) {
        return std::tie(a.slot, a.gen) < std::tie(b.slot, b.gen);
    }
    friend bool operator<(const ColliderPair& l, const ColliderPair& r) {
        if (!(l.first.id() == r.first.id()))
            return Less(l.first.id(), r.first.id());
        return Less(l.second.id(), r.second.id());
    }
    friend bool operator==(const ColliderPair& l, const ColliderPair& r) {
        return l.first.id() == r.first.id() && l.second.id() == r.second.id();
    }
};

}  // namespace physics
