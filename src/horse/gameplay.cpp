#include "gameplay.h"

#include "ads/MediationManager.h"
#include "ads/ScreenRewards.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/Scenes.h"

namespace horse {

namespace {

void SetTexture(const graphics::MaterialRef& material, const Texture& texture) {
    if (material)
        material->mainTexture = texture;
}

void SetMaterial(const engine::Handle<graphics::Renderer>& renderer,
                 const graphics::MaterialRef& material) {
    if (graphics::Renderer* r = renderer.get())
        r->SetMaterial(material);
}

}  // namespace

void gameplay::Awake() {
    tut = prefs().GetInt(game::Keys::T, tut);
    if (tut == 0) {
        if (engine::GameObject* panel = tutorialPan.get())
            panel->SetActive(true);
    }
    instance = engine::Handle<gameplay>(*this);
    time().SetTimeScale(1);
    ShowBalance();
}

void gameplay::Update() {
    ShowBalance();
}

void gameplay::ShowBalance() {
    scorecount = prefs().GetInt(game::Keys::TotalScore);
    if (score)
        score->text = std::to_string(scorecount);
}

void gameplay::bodytextureset(const Texture& texture) {
    SetTexture(horsebodymaterial, texture);
}
void gameplay::seatytextureset(const Texture& texture) {
    SetTexture(seat, texture);
}
void gameplay::hairtextureset(const graphics::MaterialRef& material) {
    SetMaterial(hairmr, material);
}
void gameplay::Tailcolor(const graphics::MaterialRef& material) {
    SetMaterial(tailmr, material);
}
void gameplay::player_tect(const Texture& texture) {
    SetTexture(player_cloth, texture);
}
void gameplay::player_rumal(const Texture& texture) {
    SetTexture(bandama, texture);
}

void gameplay::backmenu() {
    StartCoroutine(BackToMenu());
}

engine::Routine gameplay::BackToMenu() {
    co_await engine::WaitForSeconds{2};
    engine().LoadScene(game::Scenes::kMainMenu);
    time().SetTimeScale(1);
}

void gameplay::videocoin100() {
    // A video watched to its end, on either network, pays the offer once while this screen
    // lives; one skipped, failed or never loaded pays nothing.
    coin100 = true;
    // The offer is made before the ad starts, so the request already stands when the video reports
    // its result.
    ads::ScreenRewards::AskCoin100(*this, coin100);
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowRewardedAd();
}

void gameplay::play_inapp() {
    log().Info("inaaaap");
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowInterstitialAd();
}

void gameplay::crosspromo() {
    if (auto* application = engine().TryGet<app::Application>())
        application->OpenURL(promotion.Link());
}

}  // namespace horse
