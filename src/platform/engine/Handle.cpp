#include "Handle.h"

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
    if (++s.gen == 0)
        s.gen = 1;
    free_.push_back(id.slot);
}

}  // namespace engine
