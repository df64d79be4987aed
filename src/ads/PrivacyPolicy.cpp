#include "PrivacyPolicy.h"

#include "ManageConsent.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace ads {

void PrivacyPolicy::Awake() {
    if (ManageConsent* consent = ManageConsent::instance->get())
        consent->UpdateConsentInformation();
    if (prefs().GetInt(game::Keys::PrivacyPolicy) == 1)
        HandOver();
}

void PrivacyPolicy::AcceptPolicy() {
    prefs().SetInt(game::Keys::PrivacyPolicy, 1);
    HandOver();
}

void PrivacyPolicy::Exit() {
    if (auto* application = engine().TryGet<app::Application>())
        application->Quit();
}

void PrivacyPolicy::HandOver() {
    // The canvas handle may be empty; the panel still hides itself.
    if (engine::GameObject* loading = LoadingCanvas.get())
        loading->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace ads
