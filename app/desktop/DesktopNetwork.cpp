#include "app/desktop/DesktopNetwork.h"

#include <QNetworkInformation>

DesktopNetwork::DesktopNetwork()
{
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

bool DesktopNetwork::isReachable() const
{
    const QNetworkInformation *information = QNetworkInformation::instance();
    return !information
        || information->reachability() != QNetworkInformation::Reachability::Disconnected;
}
