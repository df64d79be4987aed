#include "TagIndex.h"

namespace physics {

void TagIndex::Add(std::uint32_t id, const std::string& tag) {
    Remove(id);
    auto found = lists_.find(std::string_view(tag));
    if (found == lists_.end())
        found = lists_.emplace(tag, std::vector<std::uint32_t>{}).first;
    std::vector<std::uint32_t>& list = found->second;
    if (slots_.size() <= id)
        slots_.resize(id + 1);
    slots_[id] = {&list, static_cast<std::uint32_t>(list.size())};
    list.push_back(id);
}

void TagIndex::Remove(std::uint32_t id) {
    if (id >= slots_.size() || !slots_[id].list)
        return;
    const Slot slot = slots_[id];
    std::vector<std::uint32_t>& list = *slot.list;
    list[slot.at] = list.back();
    slots_[list[slot.at]].at = slot.at;
    list.pop_back();
    slots_[id] = {};
}

void TagIndex::Clear() {
    for (auto& [tag, list] : lists_)
        list.clear();
    slots_.clear();
}

const std::vector<std::uint32_t>& TagIndex::Of(std::string_view tag) const {
    static const std::vector<std::uint32_t> kNone;
    const auto found = lists_.find(tag);
    return found == lists_.end() ? kNone : found->second;
}

}  // namespace physics
