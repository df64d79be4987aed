// The cross-promotion link to a sibling app on the store, the same for every screen that shows
// it (main menu, mode screen, customisation screen): only the "%20mainmnu" suffix says where it
// came from, and all callers use that one.
#pragma once

#include <string>

namespace flow {

struct CrossPromotion {
    // Store identifier of the promoted app and its campaign name, both already URL-encoded.
    std::string promotedAppId = "com.meadowgames.ponyranch";
    std::string promotedCampaign = "Meadow%20Cross%20Promo";

    std::string Link() const;
};

// The store page of an app: "market://details?id=" + its identifier.
std::string StorePage(const std::string& appId);

}  // namespace flow
