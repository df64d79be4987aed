// The crafting recipes, on a database object: what a recipe takes from the bag and what it
// gives back. Ids refer to the item table (ItemData.h).
#pragma once

#include <string>
#include <vector>

#include "ItemData.h"
#include "engine/Component.h"

namespace kit {

struct Ingredients {
    int itemId = 1;
    ItemType itemType = ItemType::Usable;
    int quantity = 1;
};

struct CraftData {
    std::string itemName;
    std::vector<Ingredients> ingredient = std::vector<Ingredients>(2);
    Ingredients gotItem;
};

class CraftingDataC final : public engine::Component {
public:
    std::vector<CraftData> craftingData = std::vector<CraftData>(3);
};

}  // namespace kit
