// What the kit's shop and crafting windows fill in on their canvas: the widgets of one shop or
// recipe button, the item a buy button stands for, and the buy confirmation panel.
#pragma once

#include "ItemData.h"
#include "engine/Handle.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace kit {

struct ShopButton {
    engine::Handle<ui::Image> itemIcons;
    engine::Handle<ui::Text> itemNameText;
    engine::Handle<ui::Text> priceText;
};

struct ShopBuyInfo {
    int itemId = 0;
    ItemType itemType = ItemType::Usable;
};

struct ConfirmationUI {
    engine::Handle<engine::GameObject> basePanel;
    engine::Handle<ui::Text> priceText;
    engine::Handle<ui::InputField> inputField;  // how many to buy
};

struct CraftingButton {
    engine::Handle<ui::Image> itemIcons;
    engine::Handle<ui::Text> itemNameText;
};

}  // namespace kit
