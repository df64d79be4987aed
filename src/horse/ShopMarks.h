// What the coin shop's rows show around the shops' own widgets: a mark on the item the horse
// wears (each category's saved choice), a coin beside the price while that row's Buy button is
// up (the price of an owned item reads "0"), and one Buy button at a time: looking at an item of
// one row takes the offer of every other row away.
#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "genral_inapp.h"

namespace horse {

class ShopMarks final : public engine::Component {
public:
    struct Row {
        engine::Handle<genral_inapp> shop;
        engine::Handle<engine::GameObject> priceCoin;  // beside the shop's price text
        std::array<engine::Handle<engine::GameObject>, genral_inapp::kItems> worn;
    };

    std::vector<Row> rows;

    // An item of row `row` was pressed: the other rows go back to the item they wear, without
    // a Buy button.
    void Offer(int row);

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace horse
