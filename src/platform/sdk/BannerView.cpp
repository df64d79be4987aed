/*
 * Runs a banner from load to destruction and raises its events through the SDK object. A
 * successful load and Show both end in MaybeImpression, so the two may come in either order.
 * Callbacks hold the view through shared_from_this, so a shared_ptr must own it before it loads or
 * raises events.
 */
#include "BannerView.h"

#include <utility>

#include "MobileAds.h"

namespace sdk {

BannerView::BannerView(MobileAds& sdk, std::string unitId, AdSize size, AdPosition position, int x,
                       int y)
    : sdk_(sdk), unitId_(std::move(unitId)), size_(size), position_(position), x_(x), y_(y) {}

void BannerView::LoadAd(const AdRequest& /*request*/) {
    if (destroyed_)
        return;
    // Numbers the loads so that only the newest is answered: if load 2 starts while 1 is pending,
    // the answer to 1 finds loadNumber_ at 2 and is dropped.
    const unsigned number = ++loadNumber_;
    auto self = shared_from_this();
    sdk_.Answer(
        kind(),
        [self, number] {
            if (self->destroyed_ || number != self->loadNumber_)
                return;
            self->loaded_ = true;
            // Called through a copy, so the handler may replace or clear the member while it runs.
            if (auto handler = self->OnBannerAdLoaded)
                handler();
            self->MaybeImpression();
        },
        [self, number](const AdError& error) {
            if (self->destroyed_ || number != self->loadNumber_)
                return;
            if (auto handler = self->OnBannerAdLoadFailed)
                handler(error);
        });
}

void BannerView::Show() {
    if (destroyed_)
        return;
    visible_ = true;
    MaybeImpression();
}

void BannerView::Hide() {
    visible_ = false;
}

void BannerView::Destroy() {
    destroyed_ = true;
    visible_ = false;
}

void BannerView::Click() {
    if (!onScreen())
        return;
    Raise([](BannerView& v) {
        if (auto handler = v.OnAdClicked)
            handler();
    });
    Raise([](BannerView& v) {
        if (auto handler = v.OnAdFullScreenContentOpened)
            handler();
    });
    // The landing page is left a second later.
    auto self = shared_from_this();
    // A view destroyed within that second gets no closed event.
    sdk_.dispatcher_.After(sdk_.now(), 1.0, [self] {
        self->sdk_.dispatcher_.ToMain([self] {
            if (self->destroyed_)
                return;
            if (auto handler = self->OnAdFullScreenContentClosed)
                handler();
        });
    });
}

ShownAd BannerView::shown() const {
    return {kind(), position_, x_, y_, size_, false, 0};
}

void BannerView::MaybeImpression() {
    if (!onScreen() || impressionCounted_)
        return;
    // Set before the events are raised, so a handler that calls Show cannot count a second
    // impression.
    impressionCounted_ = true;
    Raise([](BannerView& v) {
        if (auto handler = v.OnAdImpressionRecorded)
            handler();
    });
    Raise([](BannerView& v) {
        if (auto handler = v.OnAdPaid)
            handler({MobileAds::kCurrency, MobileAds::kImpressionMicros});
    });
}

void BannerView::Raise(std::function<void(BannerView&)> event) {
    sdk_.Raise(shared_from_this(), std::move(event));
}

}  // namespace sdk
