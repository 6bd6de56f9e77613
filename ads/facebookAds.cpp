#include "ads/facebookAds.h"

facebookAds::~facebookAds() = default;

void facebookAds::created() {}

void facebookAds::update(double) {}

void facebookAds::LoadBanner() {}

void facebookAds::LoadInterstitial() {}

void facebookAds::ShowInterstitial() {}

Routine facebookAds::waitforLoad()
{
    co_await wait(3.0);
    LoadInterstitial();
}
