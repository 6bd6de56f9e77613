#include "platform/services/fakes/FakeAdNetwork.h"

#include <QObject>

#include <algorithm>

class FakeAd : public Ad
{
public:
    FakeAd(FakeAdNetwork &network, QString kind, int id) : network_(network), kind_(std::move(kind)), id_(id)
    {
        network_.live_.push_back(this);
    }
    ~FakeAd() override { std::erase(network_.live_, this); }

    void registerWith(QObject *owner) override
    {
        record("register", {{"owner", owner ? owner->objectName() : QString()}});
    }
    void setCallbacks(AdCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void load() override
    {
        record("load");
        if (network_.mode_ == FakeAdNetwork::Mode::Auto)
            queue([this] { run(callbacks_.didLoad); });
        else if (network_.mode_ == FakeAdNetwork::Mode::Fail)
            queue([this] {
                if (callbacks_.didFail)
                    callbacks_.didFail(QStringLiteral("No fill"));
            });
    }
    bool show() override
    {
        record("show");
        shown_ = true;
        return true;
    }
    void dispose() override
    {
        record("dispose");
        shown_ = false;
        queued_.clear();
    }
    void deliverCallbacks() override
    {
        for (const std::function<void()> &callback : std::exchange(queued_, {}))
            callback();
    }

    bool isInterstitialOnShow() const { return shown_ && kind_ == QLatin1String("interstitial"); }
    void close()
    {
        record("close");
        shown_ = false;
        queue([this] { run(callbacks_.didClose); });
    }

private:
    static void run(const std::function<void()> &callback)
    {
        if (callback)
            callback();
    }
    void queue(std::function<void()> callback) { queued_.push_back(std::move(callback)); }
    void record(const QString &call, QJsonObject extra = {})
    {
        extra.insert("call", call);
        extra.insert("kind", kind_);
        extra.insert("id", id_);
        network_.record(std::move(extra));
    }

    FakeAdNetwork &network_;
    QString kind_;
    int id_;
    AdCallbacks callbacks_;
    std::vector<std::function<void()>> queued_;
    bool shown_ = false;
};

void FakeAdNetwork::record(QJsonObject event)
{
    event.insert("type", "ad");
    recorder_.record(std::move(event));
}

std::unique_ptr<Ad> FakeAdNetwork::create(const QString &kind, const QString &placement, int height)
{
    auto ad = std::make_unique<FakeAd>(*this, kind, ++lastId_);
    QJsonObject event{{"call", "create"}, {"kind", kind}, {"id", lastId_}, {"placement", placement}};
    if (height > 0)
        event.insert("height", height);
    record(std::move(event));
    return ad;
}

std::unique_ptr<Ad> FakeAdNetwork::createBanner(const QString &placement, int height)
{
    return create(QStringLiteral("banner"), placement, height);
}

std::unique_ptr<Ad> FakeAdNetwork::createInterstitial(const QString &placement)
{
    return create(QStringLiteral("interstitial"), placement, 0);
}

bool FakeAdNetwork::closeShown()
{
    const auto shown = std::find_if(live_.begin(), live_.end(),
                                    [](const FakeAd *ad) { return ad->isInterstitialOnShow(); });
    if (shown == live_.end())
        return false;
    (*shown)->close();
    return true;
}
