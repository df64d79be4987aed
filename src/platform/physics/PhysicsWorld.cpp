#include "PhysicsWorld.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "CharacterController.h"
#include "Collider.h"
#include "Rigidbody.h"
#include "engine/Engine.h"
#include "engine/EngineInternal.h"

namespace physics {

using engine::Vec3;

PhysicsWorld::PhysicsWorld(engine::Engine& engine, PhysicsSettings settings)
    : engine_(engine), gravity_(settings.gravity), hash_(settings.cellSize, settings.cellHeight) {
    if (!gravity_.IsFinite())
        gravity_ = PhysicsSettings{}.gravity;
    tagsAt_ = engine::Internals(engine_).tagChanges();
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world must not reach back into it.
    for (const Proxy& p : proxies_) {
        if (Collider* c = p.collider.get())
            c->proxy_ = -1;
    }
    for (const auto& h : bodies_) {
        if (Rigidbody* b = h.get())
            b->index_ = -1;
    }
}

// [SECTION] queries --------------------------------------------------------------------------

bool PhysicsWorld::ValidRay(const engine::Ray& ray, float maxDistance, const char* query) const {
    // NaN needs its own test because NaN < 0 is false. An infinite distance passes, and the
    // direction need not be unit length, as the callers normalise it.
    const char* problem = nullptr;
    if (!ray.origin.IsFinite()) {
        problem = "the origin is not a finite point";
    } else if (!ray.direction.IsFinite()) {
        problem = "the direction is not a finite vector";
    } else if (ray.direction.SqrLength() < 1e-12f) {
        problem = "the direction is zero";
    } else if (std::isnan(maxDistance) || maxDistance < 0.0f) {
        problem = "the distance is negative or NaN";
    }
    if (!problem)
        return true;
    engine_.log().Error(fmt::format("Physics.{}: {}; no hit", query, problem));
    return false;
}

std::optional<PhysicsWorld::RayHitId> PhysicsWorld::NearestOnRay(Vec3 origin, Vec3 dir,
                                                                 float maxDistance,
                                                                 QueryTriggers triggers) const {
    // A hit found early need not be the nearest, so the walk goes on until the best hit is no
    // farther than the exit distance handed to the last callback. With a best hit at 7 and an exit
    // at 5 it continues, since a nearer collider may still turn up.
    std::optional<RayHitId> best;
    const bool skipTriggers = triggers == QueryTriggers::Ignore;
    hash_.ForEachAlongRay(
        origin, dir, maxDistance,
        [&](std::uint32_t id) {
            const Proxy& p = proxies_[id];
            if (!p.valid || (skipTriggers && p.trigger))
                return;
            // Once something is hit, its distance becomes the limit for the shapes tested after
            // it.
            const auto hit = p.shape.Raycast(origin, dir, best ? best->hit.distance : maxDistance);
            if (!hit)
                return;
            // Equal distances go to the collider enabled first, so the result does not hang on the
            // order in which the hash hands out ids.
            if (!best || hit->distance < best->hit.distance ||
                (hit->distance == best->hit.distance && p.order < proxies_[best->id].order)) {
                best = RayHitId{id, *hit};
            }
        },
        [&](float exitDistance) { return best && best->hit.distance <= exitDistance; });
    return best;
}

RaycastHit PhysicsWorld::MakeHit(const RayHitId& found, Vec3 origin, Vec3 dir) const {
    // `dir` must be the unit vector the hit was found with, because the point is rebuilt from it
    // and the distance.
    const Proxy& p = proxies_[found.id];
    Collider* c = p.collider.get();
    RaycastHit hit;
    hit.collider = p.collider;
    hit.gameObject = c ? engine::Handle<engine::GameObject>(&c->gameObject()) : nullptr;
    hit.rigidbody = p.body;
    hit.point = origin + dir * found.hit.distance;
    hit.normal = found.hit.normal;
    hit.distance = found.hit.distance;
    return hit;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const engine::Ray& ray, float maxDistance,
                                                QueryTriggers triggers) const {
    if (!ValidRay(ray, maxDistance, "Raycast"))
        return std::nullopt;
    // With a unit direction, distances are world lengths: direction (0, 0, 10) with maxDistance 5
    // reaches 5 units, not 50.
    const Vec3 dir = ray.direction.Normalized();
    const auto found = NearestOnRay(ray.origin, dir, maxDistance, triggers);
    if (!found)
        return std::nullopt;
    return MakeHit(*found, ray.origin, dir);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const engine::Ray& ray, float maxDistance,
                                                 QueryTriggers triggers) const {
    if (!ValidRay(ray, maxDistance, "RaycastAll"))
        return {};
    const Vec3 dir = ray.direction.Normalized();
    std::vector<RayHitId> found;
    const bool skipTriggers = triggers == QueryTriggers::Ignore;
    // Unlike NearestOnRay, this tests each shape over the full distance and never asks the walk to
    // stop early.
    hash_.ForEachAlongRay(
        ray.origin, dir, maxDistance,
        [&](std::uint32_t id) {
            const Proxy& p = proxies_[id];
            if (!p.valid || (skipTriggers && p.trigger))
                return;
            if (const auto hit = p.shape.Raycast(ray.origin, dir, maxDistance)) {
                found.push_back({id, *hit});
            }
        },
        [](float) { return false; });
    std::sort(found.begin(), found.end(), [&](const RayHitId& a, const RayHitId& b) {
        if (a.hit.distance != b.hit.distance)
            return a.hit.distance < b.hit.distance;
        return proxies_[a.id].order < proxies_[b.id].order;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const RayHitId& f : found)
        hits.push_back(MakeHit(f, ray.origin, dir));
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Linecast(Vec3 from, Vec3 to, QueryTriggers triggers) const {
    if (!from.IsFinite() || !to.IsFinite()) {
        engine_.log().Error("Physics.Linecast: an end is not a finite point; no hit");
        return std::nullopt;
    }
    const Vec3 span = to - from;
    const float length = span.Length();
    // Ends this close together give no usable direction, so the answer is no hit, without a log
    // entry, even inside a collider.
    if (length < 1e-6f)
        return std::nullopt;
    const Vec3 dir = span / length;
    const auto found = NearestOnRay(from, dir, length, triggers);
    if (!found)
        return std::nullopt;
    return MakeHit(*found, from, dir);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius,
                                                   QueryTriggers triggers) const {
    return OverlapSphere(center, radius, {}, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius,
                                                   const std::function<bool(const Collider&)>& keep,
                                                   QueryTriggers triggers) const {
    if (!ValidSphere(center, radius))
        return {};
    const Aabb box = Aabb::Around(center, radius);
    const bool skipTriggers = triggers == QueryTriggers::Ignore;
    std::vector<std::uint32_t>& ids = queryIds_;
    ids.clear();
    hash_.ForEachNear(box, [&](std::uint32_t id) {
        if (SphereFinds(id, center, radius, box, skipTriggers, keep))
            ids.push_back(id);
    });
    return InEnableOrder(ids);
}

std::vector<Collider*> PhysicsWorld::OverlapSphereWithTags(Vec3 center, float radius,
                                                           std::span<const std::string_view> tags,
                                                           QueryTriggers triggers) const {
    if (!ValidSphere(center, radius))
        return {};
    SyncTagIndex();
    const Aabb box = Aabb::Around(center, radius);
    const bool skipTriggers = triggers == QueryTriggers::Ignore;
    std::vector<std::uint32_t>& ids = queryIds_;
    ids.clear();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // A tag named twice finds its colliders once.
        if (std::find(tags.begin(), tags.begin() + static_cast<std::ptrdiff_t>(i), tags[i]) !=
            tags.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        for (const std::uint32_t id : tags_.Of(tags[i])) {
            if (SphereFinds(id, center, radius, box, skipTriggers, {}))
                ids.push_back(id);
        }
    }
    return InEnableOrder(ids);
}

bool PhysicsWorld::ValidSphere(Vec3 center, float radius) const {
    if (center.IsFinite() && !std::isnan(radius) && radius >= 0.0f)
        return true;
    engine_.log().Error(fmt::format("Physics.OverlapSphere: {}; no colliders",
                                    center.IsFinite()
                                        ? fmt::format("radius {} is negative or NaN", radius)
                                        : std::string("the centre is not a finite point")));
    return false;
}

bool PhysicsWorld::SphereFinds(std::uint32_t id, Vec3 center, float radius, const Aabb& box,
                               bool skipTriggers,
                               const std::function<bool(const Collider&)>& keep) const {
    const Proxy& p = proxies_[id];
    if (!p.valid || (skipTriggers && p.trigger) || !bounds_[id].Overlaps(box))
        return false;
    // The filter before the shape test: it is the cheaper of the two.
    if (keep) {
        const Collider* c = p.collider.get();
        if (!c || !keep(*c))
            return false;
    }
    return p.shape.OverlapsSphere(center, radius);
}

std::vector<Collider*> PhysicsWorld::InEnableOrder(std::vector<std::uint32_t>& ids) const {
    std::sort(ids.begin(), ids.end(), [&](std::uint32_t a, std::uint32_t b) {
        return proxies_[a].order < proxies_[b].order;
    });
    std::vector<Collider*> out;
    out.reserve(ids.size());
    for (const std::uint32_t id : ids) {
        if (Collider* c = proxies_[id].collider.get())
            out.push_back(c);
    }
    return out;
}

void PhysicsWorld::SyncTagIndex() const {
    const std::uint64_t now = engine::Internals(engine_).tagChanges();
    if (now == tagsAt_)
        return;
    tags_.Clear();
    for (std::uint32_t id = 0; id < proxies_.size(); ++id) {
        if (const Collider* c = proxies_[id].collider.get(); c && proxies_[id].live)
            tags_.Add(id, c->gameObject().tag());
    }
    tagsAt_ = now;
}

// [SECTION] contacts between colliders -----------------------------------------------------

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b)
        return;
    // The pair is put in a fixed order, so (a, b) and (b, a) are the same key. The entry does not
    // depend on registration: it outlasts Remove and goes with Forget or Restart.
    const ColliderPair pair = ColliderPair::Of(a, b);
    if (ignore) {
        ignored_.insert(pair);
    } else {
        ignored_.erase(pair);
    }
}

bool PhysicsWorld::GetIgnoreCollision(Collider& a, Collider& b) const {
    return ignored_.count(ColliderPair::Of(a, b)) > 0;
}

bool PhysicsWorld::Ignored(const engine::Handle<Collider>& a,
                           const engine::Handle<Collider>& b) const {
    // The empty test spares building a key for each candidate when nothing is ignored.
    return !ignored_.empty() && ignored_.count(ColliderPair::Of(a, b)) > 0;
}

bool PhysicsWorld::SameMover(const Proxy& a, const Proxy& b) const {
    // The first test matters because two static colliders both have a null body and would
    // otherwise count as moving together.
    if (a.body && a.body == b.body)
        return true;
    const Collider* ca = a.collider.get();
    const Collider* cb = b.collider.get();
    return ca && cb && &ca->gameObject() == &cb->gameObject();
}

std::optional<Contact> PhysicsWorld::DeepestContact(const WorldShape& shape, const Collider& self,
                                                    bool withFreeBodies) const {
    // Signed and wider than the ids, so that the -1 of an unregistered collider matches none of
    // them; cast to 32 unsigned bits it would become 4294967295.
    const std::int64_t selfId = self.proxy_;
    const Proxy* own = selfId >= 0 ? &proxies_[static_cast<std::size_t>(selfId)] : nullptr;
    // The caller passes its own shape, which may differ from the stored one; `self` serves only to
    // leave colliders out. If it is unregistered, the body and ignored-pair tests fall away, but
    // those on its object and children still apply.
    const engine::Handle<Rigidbody> selfBody = own ? own->body : nullptr;
    const engine::Handle<Collider> selfHandle = own ? own->collider : nullptr;
    const Aabb box = shape.Bounds();
    std::optional<Contact> best;
    hash_.ForEachNear(box, [&](std::uint32_t id) {
        if (static_cast<std::int64_t>(id) == selfId)
            return;
        const Proxy& q = proxies_[id];
        if (!q.valid || q.trigger || !bounds_[id].Overlaps(box))
            return;
        if (q.body && q.body == selfBody)
            return;
        const Rigidbody* body = q.body.get();
        // Bodies that are not kinematic count as obstacles only when the caller asks for them.
        if (!withFreeBodies && body && !body->isKinematic())
            return;
        const Collider* other = q.collider.get();
        if (!other || &other->gameObject() == &self.gameObject() ||
            other->transform().IsChildOf(self.transform())) {
            return;
        }
        if (selfHandle && Ignored(selfHandle, q.collider))
            return;
        const auto contact = FindContact(shape, q.shape);
        // A contact of depth 0 is still kept if nothing deeper turns up, and on equal depth the
        // first one found stays.
        if (contact && (!best || contact->depth > best->depth))
            best = contact;
    });
    return best;
}

// [SECTION] settings and upkeep ------------------------------------------------------------

void PhysicsWorld::SetGravity(Vec3 gravity) {
    if (!gravity.IsFinite()) {
        engine_.log().Error("Physics.gravity: not a finite vector; kept as it was");
        return;
    }
    gravity_ = gravity;
}

void PhysicsWorld::SyncTransforms() {
    for (std::uint32_t id = 0; id < placed_.size(); ++id) {
        const Placed& seen = placed_[id];
        // A freed slot has a null transform and is skipped; the others are recomputed only if
        // their change count differs from the one last recorded.
        if (!seen.transform || seen.transform->changeCount() == seen.changes)
            continue;
        // Must be read before RefreshProxy, which overwrites the stored parent; afterwards the two
        // would always match and the collider would keep its old body.
        const bool reparented = seen.transform->parent() != proxies_[id].parent;
        RefreshProxy(id);
        if (reparented)
            AttachBody(id);
    }
}

void PhysicsWorld::StepBodies(float dt) {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* body = bodies_[i].get();
        if (!body || body->isKinematic())
            continue;
        body->Step(*this, dt);
        // Queries read stored shapes, so the colliders are refreshed before the next body steps.
        // Otherwise a query made during that step would find them at their old place.
        for (const auto& h : body->colliders_) {
            if (const Collider* c = h.get(); c && c->proxy_ >= 0) {
                RefreshProxy(static_cast<std::uint32_t>(c->proxy_));
            }
        }
    }
}

void PhysicsWorld::UpdateTriggers() {
    touching_.clear();
    // Pairs are searched from the movers only, so two static colliders never form a contact, even
    // if one is a trigger.
    for (const std::uint32_t m : movers_) {
        const Proxy& p = proxies_[m];
        if (!p.valid)
            continue;
        const Aabb& box = bounds_[m];
        hash_.ForEachNear(box, [&](std::uint32_t id) {
            if (id == m)
                return;
            const Proxy& q = proxies_[id];
            if (!q.valid || (!p.trigger && !q.trigger))
                return;
            // A pair of movers is looked at once, from the one enabled first.
            if (q.moverSlot >= 0 && q.order < p.order)
                return;
            if (!box.Overlaps(bounds_[id]) || SameMover(p, q) || Ignored(p.collider, q.collider)) {
                return;
            }
            if (ShapesOverlap(p.shape, q.shape)) {
                touching_.push_back(ColliderPair::Of(p.collider, q.collider));
            }
        });
    }
    // Puts the pairs in object id order, whatever order the movers and cells produced them in.
    std::sort(touching_.begin(), touching_.end());
    // Handlers run from here on; they may change the world but not this list.
    std::vector<ColliderPair> touching;
    touching.swap(touching_);
    triggers_.Update(touching);
    // The emptied list is handed back so that its storage serves the next step.
    touching.clear();
    touching_.swap(touching);
}

void PhysicsWorld::FixedStep() {
    // The order matters: bodies must meet colliders where the game has put them since the last
    // step, and triggers must be judged on the places the bodies have reached.
    SyncTransforms();
    StepBodies(engine_.time().fixedDeltaTime());
    UpdateTriggers();
}

void PhysicsWorld::Restart() {
    // Only contacts and ignored pairs are dropped; colliders and bodies stay registered.
    triggers_.Clear();
    ignored_.clear();
}

// [SECTION] called by the components --------------------------------------------------------

void PhysicsWorld::RefreshProxy(std::uint32_t id) {
    Proxy& p = proxies_[id];
    const Collider* c = p.collider.get();
    if (!c)
        return;
    const engine::Transform& t = c->transform();
    // Recorded even if the shape is rejected below, so SyncTransforms retries it after the next
    // transform change and not on each step.
    placed_[id] = {&t, t.changeCount()};
    p.parent = t.parent();
    p.trigger = c->isTrigger();
    const WorldShape shape = c->ComputeShape();
    const Aabb box = shape.Bounds();
    if (!shape.IsFinite() || !box.IsFinite()) {
        if (!p.reported) {
            engine_.log().Error(
                fmt::format("Collider on '{}': its position, rotation or size is "
                            "not a finite number; it takes part in nothing until "
                            "that is fixed",
                            c->gameObject().name()));
        }
        // Logs once per bad spell, since a good shape clears the flag. The proxy keeps its body
        // and mover slot while invalid, which is why loops over movers and candidates test
        // `valid`, and it returns by itself on the next good refresh.
        p.reported = true;
        p.valid = false;
        hash_.Remove(id);
        return;
    }
    p.reported = false;
    p.valid = true;
    p.shape = shape;
    // The box stored here and the one given to the hash must be the same, as queries find a
    // collider by its cells and then filter by bounds_.
    bounds_[id] = box;
    hash_.Place(id, box);
}

void PhysicsWorld::SetMover(std::uint32_t id, bool mover) {
    Proxy& p = proxies_[id];
    if (mover == (p.moverSlot >= 0))
        return;
    if (mover) {
        p.moverSlot = static_cast<std::int32_t>(movers_.size());
        movers_.push_back(id);
        return;
    }
    // Removal moves the last mover into the gap: taking 7 out of [4, 7, 9] leaves [4, 9], and 9
    // now records slot 1.
    const auto slot = static_cast<std::size_t>(p.moverSlot);
    movers_[slot] = movers_.back();
    proxies_[movers_[slot]].moverSlot = static_cast<std::int32_t>(slot);
    movers_.pop_back();
    // Must come last. When the removed mover is itself the last one, the line that updates the
    // moved entry writes to this same proxy and would undo the -1.
    p.moverSlot = -1;
}

void PhysicsWorld::AttachBody(std::uint32_t id) {
    Proxy& p = proxies_[id];
    Collider* c = p.collider.get();
    if (!c)
        return;
    // A character controller never belongs to a body, yet counts as a mover below.
    Rigidbody* now = p.controller ? nullptr : c->attachedRigidbody();
    Rigidbody* before = p.body.get();
    // Acting only on a change keeps a collider from being listed twice in its body, so calling
    // this repeatedly is harmless.
    if (now != before) {
        if (before)
            std::erase(before->colliders_, p.collider);
        if (now)
            now->colliders_.push_back(p.collider);
        p.body = now;
    }
    SetMover(id, p.controller || now != nullptr);
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.proxy_ >= 0)
        return;
    std::uint32_t id = 0;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = static_cast<std::uint32_t>(proxies_.size());
        proxies_.emplace_back();
        bounds_.emplace_back();
        placed_.emplace_back();
    }
    Proxy& p = proxies_[id];
    p = Proxy{};
    p.collider = collider;
    p.live = true;
    p.order = nextOrder_++;
    p.controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    collider.proxy_ = static_cast<std::int32_t>(id);
    ++liveColliders_;
    if (tagsAt_ == engine::Internals(engine_).tagChanges())
        tags_.Add(id, collider.gameObject().tag());
    RefreshProxy(id);
    AttachBody(id);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.proxy_ < 0)
        return;
    const auto id = static_cast<std::uint32_t>(collider.proxy_);
    Proxy& p = proxies_[id];
    SetMover(id, false);
    if (Rigidbody* body = p.body.get())
        std::erase(body->colliders_, p.collider);
    hash_.Remove(id);
    tags_.Remove(id);
    p = Proxy{};
    placed_[id] = {};
    freeIds_.push_back(id);
    collider.proxy_ = -1;
    --liveColliders_;
    // The world is consistent again before any exit handler runs.
    triggers_.EndContactsOf(collider);
}

void PhysicsWorld::Refresh(Collider& collider) {
    // A setting changed while unregistered needs no work here, because Add computes the shape
    // afresh.
    if (collider.proxy_ < 0)
        return;
    RefreshProxy(static_cast<std::uint32_t>(collider.proxy_));
}

void PhysicsWorld::Forget(Collider& collider) {
    const engine::ObjectId id = collider.id();
    // Removes each pair that names this collider on either side. Remove does not do this, so
    // ignored pairs survive disabling and enabling.
    std::erase_if(ignored_, [&](const ColliderPair& pair) { return pair.Has(id); });
}

void PhysicsWorld::ReattachColliders(Rigidbody& body) {
    // Its own colliders first (some may have moved elsewhere in the hierarchy), then every
    // registered collider below it.
    const std::vector<engine::Handle<Collider>> own = body.colliders_;
    // Walks the copy because AttachBody may erase from body.colliders_, which would break a loop
    // over the original.
    for (const auto& h : own) {
        if (const Collider* c = h.get(); c && c->proxy_ >= 0) {
            AttachBody(static_cast<std::uint32_t>(c->proxy_));
        }
    }
    // Colliders already handled above may come up again; AttachBody leaves them as they are if
    // their body has not changed.
    for (const Collider* c : body.gameObject().GetComponentsInChildren<Collider>(true)) {
        if (c->proxy_ >= 0)
            AttachBody(static_cast<std::uint32_t>(c->proxy_));
    }
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.index_ >= 0)
        return;
    // Set before the colliders look for their nearest registered body, so that this one can be
    // found.
    body.index_ = static_cast<int>(bodies_.size());
    bodies_.emplace_back(body);
    ReattachColliders(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.index_ < 0)
        return;
    const auto slot = static_cast<std::size_t>(body.index_);
    // The last body fills the gap and learns its new index. If the removed body is the last, it
    // briefly gets its own slot back, so the -1 has to be written after this.
    bodies_[slot] = bodies_.back();
    if (Rigidbody* moved = bodies_[slot].get())
        moved->index_ = static_cast<int>(slot);
    bodies_.pop_back();
    body.index_ = -1;
    // Comes after the body has lost its index, so its colliders pass to the next registered body
    // above or become static.
    ReattachColliders(body);
}

}  // namespace physics
