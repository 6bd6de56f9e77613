#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/services/AdNetwork.h"

#include <memory>

// The ads controller of a scene: one banner at the top of the screen, and one interstitial kept
// loading so that the screen's own moments can ask for it.
class facebookAds : public Behaviour
{
    Q_OBJECT
    // QML type names start with a capital; the class keeps its own name.
    QML_NAMED_ELEMENT(FacebookAds)

public:
    using Behaviour::Behaviour;
    ~facebookAds() override;

    Q_INVOKABLE void LoadBanner();
    Q_INVOKABLE void LoadInterstitial();
    Q_INVOKABLE void ShowInterstitial();

protected:
    void created() override;
    void update(double deltaSeconds) override;
    FrameDemand frameDemand() const override;

private:
    Routine waitforLoad();
    void log(const QString &line) const;

    // Destroying an ad lets go of it: the network releases it and none of its callbacks can reach
    // this controller afterwards.
    std::unique_ptr<Ad> adView;
    std::unique_ptr<Ad> interstitialAd;
    bool isLoaded = false;
};
