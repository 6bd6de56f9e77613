#pragma once

#include "platform/services/ServiceReports.h"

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
    // Interstitials only: the user dismissed the shown ad.
    std::function<void()> didClose = {};
};

// One banner view or interstitial of the advertising network. Destroying it is how its owner lets
// go of it: none of its callbacks runs after that; the network takes a banner down at once and
// leaves an interstitial on show up until the user closes it.
class Ad
{
public:
    virtual ~Ad() = default;
    virtual void registerWith(QObject *owner) = 0;
    virtual void setCallbacks(AdCallbacks callbacks) = 0;
    // Ends in did-load or did-fail.
    virtual void load() = 0;
    // Banners show at the top of the screen. The success flag is the network's own: false for an
    // ad that has not loaded or was disposed.
    virtual bool show() = 0;
    // Takes the ad off the screen and frees what it holds; it delivers no callback after this.
    virtual void dispose() = 0;
    // Runs the callbacks whose events have happened since the last call.
    virtual void deliverCallbacks() = 0;
    // Some of them wait for that call.
    virtual bool hasCallbacksWaiting() const = 0;
};

// Makes ads, each a new and unloaded one (never null). An event that happens outside a frame (a
// load ends, the user taps an ad) is reported, so that the app's frame loop delivers its callback.
class AdNetwork : public ServiceReports
{
public:
    virtual ~AdNetwork() = default;
    // The height is in the network's density-independent points (its standard banner is 50).
    virtual std::unique_ptr<Ad> createBanner(const QString &placement, int height) = 0;
    virtual std::unique_ptr<Ad> createInterstitial(const QString &placement) = 0;
};
