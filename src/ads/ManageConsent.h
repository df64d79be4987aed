// The consent singleton: runs the consent flow at start-up, which ends by starting the ads
// initialisation, and shows the consent form again when the main menu asks. Same first-wins
// life as the ad layer: the first instance of the run keeps serving across scene loads.
//
// Until the consent SDK is in place, the flow settles at once: nothing is shown, the flow's
// end (the ads initialisation) follows directly, and each step says so in the log.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"

namespace ads {

class ManageConsent final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<ManageConsent>> instance;

    // Starts the start-up consent flow (the privacy panel calls it on every start).
    void UpdateConsentInformation();
    // Loads the consent form for the start-up flow.
    void LoadConsentForm();
    // Loads and shows the consent form again (the main menu's consent button).
    void ShowConsentFormIfAccepted();

protected:
    void Awake() override;

private:
    // The flow is over, settled or failed: the ads may initialise.
    void InitialiseAds();
};

}  // namespace ads
