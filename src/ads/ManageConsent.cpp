#include "ManageConsent.h"

#include "KeepFirst.h"
#include "MediationManager.h"
#include "engine/Engine.h"

namespace ads {

void ManageConsent::Awake() {
    KeepFirst(*this, instance);
}

void ManageConsent::UpdateConsentInformation() {
    log().Info("ManageConsent.UpdateConsentInformation: no consent form to show");
    InitialiseAds();
}

void ManageConsent::LoadConsentForm() {
    log().Info("ManageConsent.LoadConsentForm: no consent form to load");
    InitialiseAds();
}

void ManageConsent::ShowConsentFormIfAccepted() {
    log().Info("ManageConsent.ShowConsentFormIfAccepted: no consent form to show");
}

void ManageConsent::InitialiseAds() {
    if (MediationManager* ads = MediationManager::Instance->get())
        ads->AdsInitilize();
}

}  // namespace ads
