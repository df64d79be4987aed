#include "ShopMarks.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "game/SetShown.h"

namespace horse {

void ShopMarks::Start() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].shop)
            log().Error(fmt::format("ShopMarks: row {} has no shop; it shows no marks", i));
    }
}

void ShopMarks::Offer(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        log().Error(fmt::format("ShopMarks: no row {}; the shop has {}", row, rows.size()));
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        genral_inapp* shop = rows[i].shop.get();
        if (i == static_cast<std::size_t>(row) || !shop)
            continue;
        // Back to the item it wears: its price ("0") instead of the one that was on offer.
        shop->lockchk(prefs().GetInt(shop->slected_obj));
        game::SetShown(shop->buybtn, false);
    }
}

// After the frame's presses, so that the marks show what the presses left.
void ShopMarks::LateUpdate() {
    for (const Row& row : rows) {
        const genral_inapp* shop = row.shop.get();
        if (!shop)
            continue;
        const engine::GameObject* buy = shop->buybtn.get();
        const bool offered = buy && buy->activeSelf();
        game::SetShown(row.priceCoin, offered);
        const int worn = prefs().GetInt(shop->slected_obj);
        for (std::size_t i = 0; i < row.worn.size(); ++i)
            game::SetShown(row.worn[i], static_cast<int>(i) == worn);
    }
}

}  // namespace horse
