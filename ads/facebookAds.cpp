#include "ads/facebookAds.h"

#include "ads/AdPlacements.h"
#include "platform/services/Log.h"

#include <QQuickItem>

namespace {

// The network's standard banner.
constexpr int bannerHeight = 50;

} // namespace

facebookAds::~facebookAds() = default;

void facebookAds::created()
{
    LoadBanner();
    LoadInterstitial();
}

void facebookAds::update(double)
{
    // The ads were registered with this object: their callbacks arrive in its per-frame step.
    if (adView)
        adView->deliverCallbacks();
    if (interstitialAd)
        interstitialAd->deliverCallbacks();
}

FrameDemand facebookAds::frameDemand() const
{
    return FrameDemand::nextFrameWhen((adView && adView->hasCallbacksWaiting()) ||
                                      (interstitialAd && interstitialAd->hasCallbacksWaiting()));
}

void facebookAds::log(const QString &line) const
{
    services().log.line(line);
}

void facebookAds::LoadBanner()
{
    if (adView)
        adView->dispose();
    adView = services().ads.createBanner(QString::fromLatin1(AdPlacements::banner), bannerHeight);
    adView->registerWith(object());
    adView->setCallbacks({
        .didLoad =
            [this] {
                log(QStringLiteral("Banner loaded."));
                adView->show();
            },
        .didFail =
            [this](const QString &error) {
                log(QStringLiteral("Banner failed to load with error: ") + error);
            },
        .willLogImpression = [this] { log(QStringLiteral("Banner logged impression.")); },
        .didClick = [this] { log(QStringLiteral("Banner clicked.")); },
    });
    adView->load();
}

void facebookAds::LoadInterstitial()
{
    interstitialAd =
        services().ads.createInterstitial(QString::fromLatin1(AdPlacements::interstitial));
    // The flag belongs to the interstitial held: the new one has not loaded yet.
    isLoaded = false;
    interstitialAd->registerWith(object());
    interstitialAd->setCallbacks({
        .didLoad =
            [this] {
                log(QStringLiteral("Interstitial ad loaded."));
                isLoaded = true;
            },
        .didFail =
            [this](const QString &error) {
                log(QStringLiteral("Interstitial ad failed to load with error: ") + error);
            },
        .willLogImpression = [this] { log(QStringLiteral("Interstitial ad logged impression.")); },
        .didClick = [this] { log(QStringLiteral("Interstitial ad clicked.")); },
        .didClose =
            [this] {
                log(QStringLiteral("Interstitial ad did close."));
                // Only the interstitial held delivers callbacks, so the closed ad is this one.
                interstitialAd->dispose();
            },
    });
    interstitialAd->load();
}

void facebookAds::ShowInterstitial()
{
    if (!isLoaded) {
        log(QStringLiteral("Interstitial Ad not loaded!"));
        LoadInterstitial();
        return;
    }
    interstitialAd->show();
    isLoaded = false;
    start(waitforLoad());
}

Routine facebookAds::waitforLoad()
{
    co_await wait(3.0);
    LoadInterstitial();
}
