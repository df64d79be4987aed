#include "ManageConsent.h"

#include "KeepFirst.h"
#include "MediationManager.h"
#include "engine/Engine.h"

namespace ads {

void ManageConsent::Awake() {
    KeepFirst(*this, instance);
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

void ManageConsent::LoadConsentForm() {
    sdk::UserConsent* consent = Sdk();
    if (!consent)
        return;
    consent->LoadConsentForm(
        [self = engine::Handle<ManageConsent>(*this)](std::shared_ptr<sdk::ConsentForm> form,
                                                      std::optional<sdk::FormError> error) {
            ManageConsent* m = self.get();
            if (!m)
                return;
            if (error) {
                m->log().Error("Consent Error: 2 " + error->message);
                m->InitialiseAds();
                return;
            }
            m->_consentForm = form;
            if (m->Sdk()->status() == sdk::ConsentStatus::Required) {
                form->Show([self](std::optional<sdk::FormError> dismissError) {
                    ManageConsent* again = self.get();
                    if (!again)
                        return;
                    if (dismissError) {
                        again->log().Error("Consent Error: 3 " + dismissError->message);
                        return;
                    }
                    again->InitialiseAds();
                });
            } else {
                m->log().Info("Consent Debug: Not Required");
                m->InitialiseAds();
            }
            m->LogStatus();
        });
}

void ManageConsent::ShowConsentFormIfAccepted() {
    sdk::UserConsent* consent = Sdk();
    if (!consent)
        return;
    consent->LoadConsentForm(
        [self = engine::Handle<ManageConsent>(*this)](std::shared_ptr<sdk::ConsentForm> form,
                                                      std::optional<sdk::FormError> error) {
            ManageConsent* m = self.get();
            if (!m)
                return;
            if (error) {
                m->log().Error("Consent Error: 2 " + error->message);
                return;
            }
            m->_consentForm = form;
            form->Show([self](std::optional<sdk::FormError> dismissError) {
                if (ManageConsent* again = self.get(); again && dismissError)
                    again->log().Error("Consent Error: 3 " + dismissError->message);
            });
            m->LogStatus();
        });
}

void ManageConsent::LogStatus() {
    log().Info("Consent Status: " + std::string(sdk::ToString(Sdk()->status())));
}

void ManageConsent::InitialiseAds() {
    if (MediationManager* ads = MediationManager::Instance->get())
        ads->AdsInitilize();
}

}  // namespace ads
