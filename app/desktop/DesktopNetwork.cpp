#include "app/desktop/DesktopNetwork.h"

#include <QNetworkInformation>

DesktopNetwork::DesktopNetwork()
{
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (const QNetworkInformation *information = QNetworkInformation::instance())
        reports_ = QObject::connect(information, &QNetworkInformation::reachabilityChanged,
                                    [this] { report(); });
}

DesktopNetwork::~DesktopNetwork()
{
    QObject::disconnect(reports_);
}

bool DesktopNetwork::isReachable() const
{
    const QNetworkInformation *information = QNetworkInformation::instance();
    return !information ||
           information->reachability() != QNetworkInformation::Reachability::Disconnected;
}
