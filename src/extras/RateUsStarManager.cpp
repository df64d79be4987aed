/*
 * Turns a tap on a star into lit images and a choice between two buttons, and hands links to the
 * application. OnClicked redraws the whole row through SetLit; the demonstration coroutine drives
 * the same path star by star, then starts a second coroutine that dims the end of the row. Star
 * indexes count from zero, ratings from one. Empty handles and a run without an application
 * service are skipped.
 */
#include "RateUsStarManager.h"

#include "app/Application.h"
#include "engine/Engine.h"

namespace extras {

namespace {

constexpr std::size_t kFifthStar = 4;

}  // namespace

// Subject and body must come in URL-encoded, as a raw "&" would end its field early.
std::string RateUsStarManager::MailLink(const std::string& mailto, const std::string& subject,
                                        const std::string& body) {
    return "mailto:" + mailto + "?subject=" + subject + "&body=" + body;
}

// The other stars and the rate-us button keep the state the scene gave them.
void RateUsStarManager::Awake() {
    SetLit(kFifthStar, false);
    if (engine::GameObject* writeUs = buttonWriteUs.get())
        writeUs->SetActive(false);
}

void RateUsStarManager::SetLit(std::size_t index, bool lit) {
    if (index >= stars.size())
        return;
    if (ui::Image* star = stars[index].get())
        star->color.a = lit ? 1.0f : 0.0f;
}

void RateUsStarManager::OnClicked(int num) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        SetLit(i, static_cast<int>(i) <= num);
    // With `num` 2, three stars are lit and the rating is 3, which reaches the default 2.5 and
    // shows rate-us; with `num` 1 the rating is 2 and write-us shows instead.
    const float rating = static_cast<float>(num + 1);
    if (engine::GameObject* rateUs = buttonRateUs.get())
        rateUs->SetActive(numberOfStarsToAcceptReview <= rating);
    if (engine::GameObject* writeUs = buttonWriteUs.get())
        writeUs->SetActive(rating < numberOfStarsToAcceptReview);
}

void RateUsStarManager::SendEmail() {
    std::string url = MailLink(mailto, subject, body);
    log().Info("url to open : " + url);
    if (auto* application = engine().TryGet<app::Application>())
        application->OpenURL(std::move(url));
}

void RateUsStarManager::test() {
    StartCoroutine(Demonstrate());
}

engine::Routine RateUsStarManager::Demonstrate() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        log().Info("t");
        OnClicked(static_cast<int>(i));
        co_await engine::WaitForSeconds{0.3f};
    }
    co_await engine::WaitForSeconds{1};
    StartCoroutine(Settle());
}

// Dims from the fifth star on, so a row of five ends with four lit. The buttons keep the choice
// made by the last OnClicked.
engine::Routine RateUsStarManager::Settle() {
    for (std::size_t i = kFifthStar; i < stars.size(); ++i) {
        log().Info("t2");
        SetLit(i, false);
        co_await engine::WaitForSeconds{0.7f};
    }
}

void RateUsStarManager::Rateus() {
    // The dialog's rate-us opens the game's own store page, as the menu's rate button does.
    if (storePage.empty())
        return;
    if (auto* application = engine().TryGet<app::Application>())
        application->OpenURL(storePage);
}

}  // namespace extras
