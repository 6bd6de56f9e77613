#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;

// Callbacks of one ad. The network delivers them on the UI thread, from the per-frame step of the
// object the ad was registered with (deliverCallbacks).
struct AdCallbacks
{
    std::function<void()> didLoad;
    std::function<void(const QString &error)> didFail;
    std::function<void()> willLogImpression;
    std::function<void()> didClick;
    std::function<void()> didClose;
};

// One banner view or interstitial of the advertising network.
class Ad
{
public:
    virtual ~Ad() = default;
    virtual void registerWith(QObject *owner) = 0;
    virtual void setCallbacks(AdCallbacks callbacks) = 0;
    virtual void load() = 0;
    // Banners show at the top of the screen; the success flag is the network's own.
    virtual bool show() = 0;
    virtual void dispose() = 0;
    // Runs the callbacks whose events have happened since the last call.
    virtual void deliverCallbacks() = 0;
};

class AdNetwork
{
public:
    virtual ~AdNetwork() = default;
    virtual std::unique_ptr<Ad> createBanner(const QString &placement, int height) = 0;
    virtual std::unique_ptr<Ad> createInterstitial(const QString &placement) = 0;
};
