#include "ManageConsent.h"

#include "MediationManager.h"
#include "engine/Engine.h"
#include "game/KeepFirst.h"

namespace ads {

void ManageConsent::Awake() {
    game::KeepFirst(*this, instance);
}

sdk::UserConsent* ManageConsent::Sdk() const {
    return engine().TryGet<sdk::UserConsent>();
}

sdk::ConsentRequestParameters ManageConsent::Request() const {
    sdk::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.debugSettings.debugGeography = sdk::DebugGeography::EEA;
    request.debugSettings.testDeviceHashedIds = testDeviceIds;
    return request;
}

void ManageConsent::UpdateConsentInformation() {
    sdk::UserConsent* consent = Sdk();
    // With no consent SDK registered there is no answer to wait for, so the ads start at once.
    if (!consent) {
        InitialiseAds();
        return;
    }
    consent->Update(Request(), [self = engine::Handle<ManageConsent>(*this)](
                                   std::optional<sdk::FormError> error) {
        ManageConsent* m = self.get();
        if (!m)
            return;
        if (error) {
            m->log().Error("Consent Error: 1 " + error->message);
            m->InitialiseAds();
        } else if (m->Sdk()->IsConsentFormAvailable()) {
            m->LoadConsentForm();
        } else {
            m->log().Error("Consent Debug: Not Available");
            m->InitialiseAds();
        }
    });
}

void ManageConsent::LoadForm(bool startUp) {
    sdk::UserConsent* consent = Sdk();
    if (!consent)
        return;
    consent->LoadConsentForm(
        [self = engine::Handle<ManageConsent>(*this), startUp](
            std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error) {
            ManageConsent* m = self.get();
            if (!m)
                return;
            if (error) {
                m->log().Error("Consent Error: 2 " + error->message);
                if (startUp)
                    m->InitialiseAds();
                return;
            }
            // The member shares ownership, so the form outlives this callback's own pointer until
            // the next successful load replaces it.
            m->_consentForm = form;
            // The menu shows the form whatever the status; the start-up flow only where required.
            if (!startUp || m->Sdk()->status() == sdk::ConsentStatus::Required) {
                form->Show([self, startUp](std::optional<sdk::FormError> dismissError) {
                    ManageConsent* again = self.get();
                    if (!again)
                        return;
                    if (dismissError)
                        again->log().Error("Consent Error: 3 " + dismissError->message);
                    else if (startUp)
                        again->InitialiseAds();
                });
            } else {
                m->log().Info("Consent Debug: Not Required");
                m->InitialiseAds();
            }
            // After Show this runs at once, outside the dismissal handler, so the line is no
            // record of the player's answer.
            m->LogStatus();
        });
}

void ManageConsent::LoadConsentForm() {
    LoadForm(true);
}

void ManageConsent::ShowConsentFormIfAccepted() {
    LoadForm(false);
}

void ManageConsent::LogStatus() {
    log().Info("Consent Status: " + std::string(sdk::ToString(Sdk()->status())));
}

void ManageConsent::InitialiseAds() {
    // MediationManager::Start calls AdsInitilize too; the issdkinitialize check in
    // InitialisationComplete keeps a second completion from requesting the ads again.
    if (MediationManager* ads = MediationManager::Instance->get())
        ads->AdsInitilize();
}

}  // namespace ads
