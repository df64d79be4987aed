#include "ItemData.h"

#include <string>

#include "engine/Log.h"

namespace kit {

namespace {

template <typename Entry>
const Entry* Find(const ItemDataC& table, const std::vector<Entry>& entries, int id,
                  const char* kind) {
    if (id >= 1 && id < static_cast<int>(entries.size()))
        return &entries[static_cast<std::size_t>(id)];
    table.log().Error(table.gameObject().name() + ": no " + kind + " " + std::to_string(id) +
                      " in the item table of " + std::to_string(entries.size()) +
                      " entries (entry 0 stands for none)");
    return nullptr;
}

}  // namespace

const Usable* ItemDataC::FindUsable(int id) const {
    return Find(*this, usableItem, id, "usable item");
}

const Equip* ItemDataC::FindEquip(int id) const {
    return Find(*this, equipment, id, "equipment");
}

}  // namespace kit
