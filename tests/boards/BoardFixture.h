#pragma once

#include "tests/boards/Broker.h"
#include "tests/live/LiveClient.h"
#include "tests/scoring/ScoringFixture.h"

#include <QJsonDocument>

// The scoring screen publishing to a broker of the test's own, set up through the live panel.
class BoardTest : public ScoringTest
{
protected:
    void publishTo(const QString &court, quint16 port, const QString &password = {},
                   const QString &user = {})
    {
        tapAndWait("liveClick");
        tapAndWait("boardSettingsClick");
        run(*driver, "type brokerHost 127.0.0.1");
        run(*driver, "type brokerPort " + QString::number(port));
        run(*driver, "type courtName " + court);
        run(*driver, "type brokerUser " + user);
        if (!password.isEmpty())
            run(*driver, "type brokerPassword " + password);
        tapAndWait("boardClick");
        tapAndWait("liveCloseClick");
    }

    // Frames run while the broker's connection comes and goes on its own thread.
    bool framesUntil(const std::function<bool()> &condition,
                     std::chrono::milliseconds limit = std::chrono::seconds(6))
    {
        return waitFor(
            [&] {
                run(*driver, "frames 1");
                return condition();
            },
            limit);
    }

    static QJsonObject json(const QByteArray &payload)
    {
        return QJsonDocument::fromJson(payload).object();
    }
};
