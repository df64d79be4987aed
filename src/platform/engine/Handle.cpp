/*
 * Issues and retires the slots behind handles. Add pairs an object with a slot and that slot's
 * current generation; Remove empties the slot and moves the generation on, so ids given out
 * earlier stop matching. In checked builds RecordDying has to come before Remove, while the id
 * still matches, so that FailDereference can name the lost object.
 */
#include "Handle.h"

#include <cstdio>
#include <cstdlib>

#include "SlotList.h"

namespace engine {

ObjectId ObjectTable::Add(Object* object) {
    const std::uint32_t slot = TakeSlot(free_, slots_.size(), [] { slots_.push_back({}); });
    slots_[slot].object = object;
    return {slot, slots_[slot].gen};
}

void ObjectTable::Remove(ObjectId id) {
    if (id.slot >= slots_.size() || slots_[id.slot].gen != id.gen)
        return;
    Slot& s = slots_[id.slot];
    s.object = nullptr;
    // Generation 0 marks an empty handle, so the count wraps from 4294967295 to 1.
    if (++s.gen == 0)
        s.gen = 1;
    free_.push_back(id.slot);
}

#ifdef MEADOW_CHECKED_HANDLES
void ObjectTable::RecordDying(ObjectId id, std::string what) {
    if (id.slot < slots_.size() && slots_[id.slot].gen == id.gen)
        slots_[id.slot].dead = std::move(what);
}
#endif

void ObjectTable::FailDereference(ObjectId id) {
    if (id.gen == 0) {
        std::fprintf(stderr, "engine: dereferenced an empty handle\n");
        std::abort();
    }
#ifdef MEADOW_CHECKED_HANDLES
    // The generation moves on once per destroy: one step on means this handle's object was the
    // last one the slot lost, so `dead` still names it.
    std::uint32_t next = id.gen + 1;
    if (next == 0)
        next = 1;
    if (id.slot < slots_.size() && slots_[id.slot].gen == next) {
        std::fprintf(stderr, "engine: dereferenced a handle to %s, which was destroyed\n",
                     slots_[id.slot].dead.c_str());
        std::abort();
    }
#endif
    std::fprintf(stderr, "engine: dereferenced a handle to a destroyed object (slot %u)\n",
                 static_cast<unsigned>(id.slot));
    std::abort();
}

}  // namespace engine
