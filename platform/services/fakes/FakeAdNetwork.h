#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/services/fakes/EventRecorder.h"

#include <vector>

class FakeAd;

// A scripted ad network for tests and the driver: loads succeed a frame later (auto), fail, or
// stay pending (hold); close() sends did-close to the interstitial on show. It draws nothing and
// records every call, and the release of every ad its owner lets go of.
class FakeAdNetwork : public AdNetwork
{
public:
    enum class Mode { Auto, Fail, Hold };

    explicit FakeAdNetwork(EventRecorder &recorder) : recorder_(recorder) {}
    std::unique_ptr<Ad> createBanner(const QString &placement, int height) override;
    std::unique_ptr<Ad> createInterstitial(const QString &placement) override;

    void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }
    // Closes the interstitial shown last; false when none is on show.
    bool closeShown();
    // Ads made and not yet released.
    std::size_t liveCount() const { return live_.size(); }

private:
    friend class FakeAd;
    std::unique_ptr<Ad> create(const QString &kind, const QString &placement, int height);
    void record(QJsonObject event);
    FakeAd *liveAd(int id) const;

    EventRecorder &recorder_;
    Mode mode_ = Mode::Auto;
    int lastId_ = 0;
    std::vector<FakeAd *> live_;
    // Interstitials on show, the latest last. One let go of while on show stays up until closed.
    std::vector<int> onShow_;
};
