#pragma once

#include "platform/services/AdNetwork.h"

// Stands in for the advertising network where none is installed: every ad fails to load, with
// the reason as its error text.
class UnavailableAdNetwork : public AdNetwork
{
public:
    std::unique_ptr<Ad> createBanner(const QString &placement, int height) override;
    std::unique_ptr<Ad> createInterstitial(const QString &placement) override;
};
