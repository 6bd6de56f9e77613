#pragma once

#include "live/LiveLimits.h"
#include "platform/services/LivePage.h"

#include <QHostAddress>
#include <QObject>

#include <memory>

class LiveServer;
class Stage;

// The live page as the app runs it: the server exists only while it is on, and at the end of every
// frame the match snapshot is built and pushed when it has changed, so a tap reaches the viewers in
// the frame it changes the match, and nothing is timed or polled.
class LiveService : public QObject, public LivePage
{
    Q_OBJECT

public:
    enum class Reach { Loopback, LocalNetwork };

    explicit LiveService(Reach reach, LiveLimits limits = {}, QObject *parent = nullptr);
    ~LiveService() override;

    // Where the snapshots come from; before this the page serves an empty match.
    void watch(Stage &stage);

    QString start() override;
    void stop() override;
    QString address() const override { return address_; }

    // A phone app in the background serves nobody: the server stops and starts again on return.
    void setSuspended(bool suspended);
    LiveServer *server() const { return server_.get(); }

private:
    bool serve();
    void publishIfChanged();

    Reach reach_;
    LiveLimits limits_;
    Stage *stage_ = nullptr;
    std::unique_ptr<LiveServer> server_;
    QString address_;
    // Served on again after a pause, so that the code viewers scanned still leads to the page.
    quint16 port_ = 0;
    bool wanted_ = false;
    QByteArray published_;
};
