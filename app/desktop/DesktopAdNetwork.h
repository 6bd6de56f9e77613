#pragma once

#include "platform/services/AdNetwork.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <chrono>

// The desktop preview's advertising network: it shows what an ad would, a labelled banner strip at
// the top of the canvas and an interstitial over the whole canvas with a close button. A load
// takes a moment of wall time, as the network's would; its callback then waits for the owner's
// per-frame step.
class DesktopAdNetwork : public AdNetwork
{
public:
    explicit DesktopAdNetwork(std::chrono::milliseconds loadTime = std::chrono::seconds(1));

    // The canvas-space layer the ads are drawn on and the engine that makes their visuals. An ad
    // made before this, or after the layer is gone, fails to load.
    void drawOn(QQuickItem *overlay, QQmlEngine *engine);

    std::unique_ptr<Ad> createBanner(const QString &placement, int height) override;
    std::unique_ptr<Ad> createInterstitial(const QString &placement) override;

private:
    std::chrono::milliseconds loadTime_;
    QPointer<QQuickItem> overlay_;
    QPointer<QQmlEngine> engine_;
};
