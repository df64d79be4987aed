// The consent singleton: runs the consent flow at start-up, which ends by starting the ads
// initialisation, and shows the consent form again when the main menu asks. Same first-wins
// life as the ad layer: the first instance of the run keeps serving across scene loads.
//
// The consent SDK's answers reach the handlers here on the main loop (the SDK queues them).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "sdk/UserConsent.h"

namespace ads {

class ManageConsent final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<ManageConsent>> instance;

    // The devices on which the SDK applies the debug geography (32 upper-case hex digits each).
    std::vector<std::string> testDeviceIds = {
        "3F8A1C2D4E5B6A7980C1D2E3F4A5B6C7", "9B0C1D2E3F405162738495A6B7C8D9E0",
        "A1B2C3D4E5F60718293A4B5C6D7E8F90", "0F1E2D3C4B5A69788796A5B4C3D2E1F0"};
    std::shared_ptr<sdk::ConsentForm> _consentForm;

    // Starts the start-up consent flow (the privacy panel calls it on every start).
    void UpdateConsentInformation();
    // Loads the consent form for the start-up flow.
    void LoadConsentForm();
    // Loads and shows the consent form again (the main menu's consent button).
    void ShowConsentFormIfAccepted();

protected:
    void Awake() override;

private:
    sdk::UserConsent* Sdk() const;
    sdk::ConsentRequestParameters Request() const;
    // Loads the form and answers its result: the start-up flow's way, or the menu's.
    void LoadForm(bool startUp);
    // The flow is over, settled or failed: the ads may initialise.
    void InitialiseAds();
    void LogStatus();
};

}  // namespace ads
