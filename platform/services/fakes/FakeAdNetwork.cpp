#include "platform/services/fakes/FakeAdNetwork.h"

#include <QObject>

#include <algorithm>

class FakeAd : public Ad
{
public:
    FakeAd(FakeAdNetwork &network, QString kind, int id)
        : network_(network), kind_(std::move(kind)), id_(id)
    {
        network_.live_.push_back(this);
    }
    ~FakeAd() override
    {
        record(QStringLiteral("release"));
        std::erase(network_.live_, this);
    }

    int id() const { return id_; }

    void registerWith(QObject *owner) override
    {
        record(QStringLiteral("register"), {{"owner", owner ? owner->objectName() : QString()}});
    }
    void setCallbacks(AdCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void load() override
    {
        record(QStringLiteral("load"));
        if (disposed_)
            return;
        if (network_.mode_ == FakeAdNetwork::Mode::Auto)
            queue([this] {
                loaded_ = true;
                run(callbacks_.didLoad);
            });
        else if (network_.mode_ == FakeAdNetwork::Mode::Fail)
            queue([this] {
                if (callbacks_.didFail)
                    callbacks_.didFail(QStringLiteral("No fill"));
            });
    }
    bool show() override
    {
        record(QStringLiteral("show"));
        if (!loaded_ || disposed_)
            return false;
        if (kind_ == u"interstitial" &&
            std::ranges::find(network_.onShow_, id_) == network_.onShow_.end())
            network_.onShow_.push_back(id_);
        return true;
    }
    void dispose() override
    {
        record(QStringLiteral("dispose"));
        disposed_ = true;
        queued_.clear();
        std::erase(network_.onShow_, id_);
    }
    void deliverCallbacks() override
    {
        for (const std::function<void()> &callback : std::exchange(queued_, {})) {
            // A callback may dispose this ad; nothing of it arrives after that.
            if (disposed_)
                return;
            callback();
        }
    }
    bool hasCallbacksWaiting() const override { return !queued_.empty(); }
    void close()
    {
        queue([this] { run(callbacks_.didClose); });
    }

private:
    static void run(const std::function<void()> &callback)
    {
        if (callback)
            callback();
    }
    void queue(std::function<void()> callback)
    {
        queued_.push_back(std::move(callback));
        network_.report();
    }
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
    bool loaded_ = false;
    bool disposed_ = false;
};

void FakeAdNetwork::record(QJsonObject event)
{
    event.insert("type", "ad");
    recorder_.record(std::move(event));
}

std::unique_ptr<Ad> FakeAdNetwork::create(const QString &kind, const QString &placement, int height)
{
    auto ad = std::make_unique<FakeAd>(*this, kind, ++lastId_);
    QJsonObject event{
        {"call", "create"}, {"kind", kind}, {"id", lastId_}, {"placement", placement}};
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

FakeAd *FakeAdNetwork::liveAd(int id) const
{
    const auto found = std::ranges::find(live_, id, &FakeAd::id);
    return found == live_.end() ? nullptr : *found;
}

bool FakeAdNetwork::closeShown()
{
    if (onShow_.empty())
        return false;
    const int id = onShow_.back();
    onShow_.pop_back();
    record({{"call", "close"}, {"kind", "interstitial"}, {"id", id}});
    // An ad let go of while on show goes with its close and tells no one.
    if (FakeAd *ad = liveAd(id))
        ad->close();
    return true;
}
