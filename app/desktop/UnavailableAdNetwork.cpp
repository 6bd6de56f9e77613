#include "app/desktop/UnavailableAdNetwork.h"

#include <vector>

namespace {

class UnavailableAd : public Ad
{
public:
    void registerWith(QObject *) override {}
    void setCallbacks(AdCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void load() override { failurePending_ = true; }
    bool show() override { return false; }
    void dispose() override { failurePending_ = false; }
    void deliverCallbacks() override
    {
        if (std::exchange(failurePending_, false) && callbacks_.didFail)
            callbacks_.didFail(QStringLiteral("no advertising network on this machine"));
    }

private:
    AdCallbacks callbacks_;
    bool failurePending_ = false;
};

} // namespace

std::unique_ptr<Ad> UnavailableAdNetwork::createBanner(const QString &, int)
{
    return std::make_unique<UnavailableAd>();
}

std::unique_ptr<Ad> UnavailableAdNetwork::createInterstitial(const QString &)
{
    return std::make_unique<UnavailableAd>();
}
