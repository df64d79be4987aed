/*
 * Builds store links by joining text, with no encoding of its own.
 */
#include "CrossPromotion.h"

namespace flow {

std::string StorePage(const std::string& appId) {
    return "market://details?id=" + appId;
}

// The app identifier doubles as the source tag, and the campaign name fills both the medium and
// the campaign.
std::string CrossPromotion::Link() const {
    return StorePage(promotedAppId) + "&utm_source=" + promotedAppId +
           "&utm_medium=" + promotedCampaign + "&utm_campaign=" + promotedCampaign + "%20mainmnu";
}

}  // namespace flow
