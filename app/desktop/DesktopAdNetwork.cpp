#include "app/desktop/DesktopAdNetwork.h"

#include <QDebug>
#include <QQmlComponent>
#include <QTimer>

#include <vector>

namespace {

// The canvas is as wide as a phone of 415 density-independent points.
constexpr qreal canvasPixelsPerPoint = 1080.0 / 415;

enum class AdKind { Banner, Interstitial };

QUrl visualOf(AdKind kind)
{
    return QUrl(kind == AdKind::Banner
                    ? QStringLiteral("qrc:/Rallymark/scenes/ads/AdBanner.qml")
                    : QStringLiteral("qrc:/Rallymark/scenes/ads/AdInterstitial.qml"));
}

void run(const std::function<void()> &callback)
{
    if (callback)
        callback();
}

struct Canvas
{
    QPointer<QQuickItem> overlay;
    QPointer<QQmlEngine> engine;

    bool isThere() const { return overlay && engine; }
};

class DesktopAd : public QObject, public Ad
{
    Q_OBJECT

public:
    DesktopAd(AdKind kind, QString placement, qreal height, Canvas canvas,
              std::chrono::milliseconds loadTime, std::function<void()> report)
        : kind_(kind), placement_(std::move(placement)), height_(height),
          canvas_(std::move(canvas)), report_(std::move(report))
    {
        loadTimer_.setSingleShot(true);
        loadTimer_.setInterval(loadTime);
        connect(&loadTimer_, &QTimer::timeout, this, &DesktopAd::finishLoading);
    }
    // Let go of: a banner goes at once, an interstitial on show stays until the user closes it.
    ~DesktopAd() override
    {
        if (kind_ == AdKind::Banner)
            delete visual_;
    }

    // The owner delivers the callbacks from its per-frame step; nothing else is tied to it.
    void registerWith(QObject *) override {}
    void setCallbacks(AdCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void load() override
    {
        if (!disposed_)
            loadTimer_.start();
    }
    bool show() override
    {
        if (!loaded_ || disposed_)
            return false;
        if (visual_)
            return true;
        visual_ = makeVisual();
        if (!visual_)
            return false;
        // An interstitial is seen once; another show needs another load.
        if (kind_ == AdKind::Interstitial)
            loaded_ = false;
        queue([this] { run(callbacks_.willLogImpression); });
        return true;
    }
    void dispose() override
    {
        disposed_ = true;
        loaded_ = false;
        loadTimer_.stop();
        queued_.clear();
        delete visual_;
    }
    bool hasCallbacksWaiting() const override { return !queued_.empty(); }
    void deliverCallbacks() override
    {
        for (const std::function<void()> &callback : std::exchange(queued_, {})) {
            // A callback may dispose this ad; nothing of it arrives after that.
            if (disposed_)
                return;
            callback();
        }
    }

private slots:
    void userClicked()
    {
        queue([this] { run(callbacks_.didClick); });
    }
    void userClosed()
    {
        visual_ = nullptr;
        queue([this] { run(callbacks_.didClose); });
    }

private:
    void finishLoading()
    {
        if (!canvas_.isThere()) {
            queue([this] {
                if (callbacks_.didFail)
                    callbacks_.didFail(QStringLiteral("no screen to show ads on"));
            });
            return;
        }
        loaded_ = true;
        queue([this] { run(callbacks_.didLoad); });
    }

    void queue(std::function<void()> callback)
    {
        queued_.push_back(std::move(callback));
        report_();
    }

    QQuickItem *makeVisual()
    {
        if (!canvas_.isThere())
            return nullptr;
        QQmlComponent component(canvas_.engine, visualOf(kind_));
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{QStringLiteral("placement"), placement_}}));
        auto *item = qobject_cast<QQuickItem *>(made.get());
        if (!item) {
            qWarning().noquote() << "The ad cannot be drawn:" << component.errorString();
            return nullptr;
        }
        made.release();
        item->setParent(canvas_.overlay);
        item->setParentItem(canvas_.overlay);
        item->setSize(kind_ == AdKind::Banner ? QSizeF(canvas_.overlay->width(), height_)
                                              : canvas_.overlay->size());
        connect(item, SIGNAL(clicked()), this, SLOT(userClicked()));
        if (kind_ == AdKind::Interstitial) {
            connect(item, SIGNAL(closed()), this, SLOT(userClosed()));
            // Also when no one holds the ad any more.
            connect(item, SIGNAL(closed()), item, SLOT(deleteLater()));
        }
        return item;
    }

    AdKind kind_;
    QString placement_;
    qreal height_;
    Canvas canvas_;
    std::function<void()> report_;
    QTimer loadTimer_;
    AdCallbacks callbacks_;
    QPointer<QQuickItem> visual_;
    std::vector<std::function<void()>> queued_;
    bool loaded_ = false;
    bool disposed_ = false;
};

} // namespace

DesktopAdNetwork::DesktopAdNetwork(std::chrono::milliseconds loadTime) : loadTime_(loadTime) {}

void DesktopAdNetwork::drawOn(QQuickItem *overlay, QQmlEngine *engine)
{
    overlay_ = overlay;
    engine_ = engine;
}

std::unique_ptr<Ad> DesktopAdNetwork::createBanner(const QString &placement, int height)
{
    return std::make_unique<DesktopAd>(AdKind::Banner, placement, height * canvasPixelsPerPoint,
                                       Canvas{overlay_, engine_}, loadTime_, [this] { report(); });
}

std::unique_ptr<Ad> DesktopAdNetwork::createInterstitial(const QString &placement)
{
    return std::make_unique<DesktopAd>(AdKind::Interstitial, placement, 0,
                                       Canvas{overlay_, engine_}, loadTime_, [this] { report(); });
}

#include "DesktopAdNetwork.moc"
