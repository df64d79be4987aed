#include "TriggerTracker.h"

#include <algorithm>

#include "Collider.h"
#include "Rigidbody.h"
#include "TriggerReceiver.h"

namespace physics {

namespace {

// Calls every trigger receiver among the components of `receiver` with the event; stops when
// the object goes inactive.
void NotifyObject(engine::GameObject& receiver, const engine::Handle<Collider>& other, bool enter) {
    if (!receiver.activeInHierarchy())
        return;
    std::vector<engine::Handle<engine::Component>> targets;
    for (const auto& c : receiver.components()) {
        if (dynamic_cast<TriggerReceiver*>(c.get()))
            targets.emplace_back(c.get());
    }
    for (const auto& h : targets) {
        engine::Component* c = h.get();
        Collider* o = other.get();
        if (!c || !o || !c->gameObject().activeInHierarchy())
            continue;
        auto* r = dynamic_cast<TriggerReceiver*>(c);
        if (enter) {
            r->OnTriggerEnter(*o);
        } else {
            r->OnTriggerExit(*o);
        }
    }
}

// The collider's object hears of its contacts, and so does the object of the body that moves
// it when that is another one (a parent).
void Notify(const engine::Handle<Collider>& self, const engine::Handle<Collider>& other,
            bool enter) {
    Collider* s = self.get();
    if (!s || !other)
        return;
    const engine::Handle<engine::GameObject> own(&s->gameObject());
    const Rigidbody* body = s->attachedRigidbody();
    const engine::Handle<engine::GameObject> bodyObject(body ? &body->gameObject() : nullptr);
    NotifyObject(*own, other, enter);
    if (bodyObject && !(bodyObject == own))
        NotifyObject(*bodyObject, other, enter);
}

}  // namespace

bool TriggerTracker::Touching(Collider& a, Collider& b) const {
    return contacts_.count(ColliderPair::Of(a, b)) > 0;
}

void TriggerTracker::Update(const std::vector<ColliderPair>& touching) {
    std::vector<ColliderPair> ended;
    std::vector<ColliderPair> started;
    // Both are sorted: one merge pass splits them into ended, started and going on.
    auto was = contacts_.begin();
    auto now = touching.begin();
    while (was != contacts_.end() || now != touching.end()) {
        if (now == touching.end() || (was != contacts_.end() && was->first < *now)) {
            ended.push_back(was->first);
            ++was;
        } else if (was == contacts_.end() || *now < was->first) {
            started.push_back(*now);
            ++now;
        } else {
            ++was;
            ++now;
        }
    }
    for (const ColliderPair& pair : ended) {
        const auto found = contacts_.find(pair);
        if (found == contacts_.end())
            continue;  // a handler already ended it
        const Entered entered = found->second;
        Erase(found);
        DeliverExit(pair, entered);
    }
    for (const ColliderPair& pair : started) {
        const Collider* a = pair.first.get();
        const Collider* b = pair.second.get();
        if (!a || !b || !a->registered() || !b->registered())
            continue;
        if (!Insert(pair))
            continue;
        DeliverEnter(pair);
    }
}

void TriggerTracker::DeliverEnter(const ColliderPair& pair) {
    // The trigger's side hears first.
    const Collider* first = pair.first.get();
    const bool secondFirst = first && !first->isTrigger();
    for (const bool toSecond : {secondFirst, !secondFirst}) {
        const auto found = contacts_.find(pair);
        if (found == contacts_.end())
            return;  // ended by a handler meanwhile
        (toSecond ? found->second.second : found->second.first) = true;
        if (toSecond) {
            Notify(pair.second, pair.first, true);
        } else {
            Notify(pair.first, pair.second, true);
        }
    }
}

void TriggerTracker::DeliverExit(const ColliderPair& pair, Entered entered) {
    // The trigger's side hears first, as with enters; the pair's own order comes from object
    // slots and would make the order depend on what was made and destroyed before. A side
    // whose object is switching off hears nothing: its OnDisable is the end of its contacts,
    // and a handler showing it again only takes effect once that switch is over.
    const Collider* first = pair.first.get();
    const bool secondFirst = first && !first->isTrigger();
    for (const bool toSecond : {secondFirst, !secondFirst}) {
        if (toSecond && entered.second)
            Notify(pair.second, pair.first, false);
        if (!toSecond && entered.first)
            Notify(pair.first, pair.second, false);
    }
}

void TriggerTracker::EndContactsOf(const Collider& leaving) {
    const auto own = byCollider_.find(leaving.id());
    if (own == byCollider_.end())
        return;
    // In the contacts' own order, as a walk through all of them would meet them.
    std::vector<ColliderPair> pairs = own->second;
    std::sort(pairs.begin(), pairs.end());
    std::vector<std::pair<ColliderPair, Entered>> ending;
    for (const ColliderPair& pair : pairs)
        ending.emplace_back(pair, contacts_.at(pair));
    for (const auto& [pair, entered] : ending) {
        const auto found = contacts_.find(pair);
        if (found == contacts_.end())
            continue;
        Erase(found);
        DeliverExit(pair, entered);
    }
}

bool TriggerTracker::Insert(const ColliderPair& pair) {
    if (!contacts_.emplace(pair, Entered{}).second)
        return false;
    byCollider_[pair.first.id()].push_back(pair);
    byCollider_[pair.second.id()].push_back(pair);
    return true;
}

void TriggerTracker::Erase(std::map<ColliderPair, Entered>::iterator found) {
    const ColliderPair pair = found->first;
    contacts_.erase(found);
    for (const engine::ObjectId id : {pair.first.id(), pair.second.id()}) {
        const auto own = byCollider_.find(id);
        if (own == byCollider_.end())
            continue;
        std::erase(own->second, pair);
        if (own->second.empty())
            byCollider_.erase(own);
    }
}

}  // namespace physics
