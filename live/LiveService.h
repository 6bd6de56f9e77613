#pragma once

#include "live/LiveLimits.h"
#include "platform/services/LivePage.h"

#include <QHostAddress>
#include <QObject>

#include <functional>
#include <memory>

class LiveServer;
class MatchSource;
class Preferences;
class Stage;

// The live page as the app runs it: the server exists only while it is on, and at the end of every
// frame the match snapshot is built and pushed when it has changed, so a tap reaches the viewers in
// the frame it changes the match, and nothing is timed or polled. It listens on the address it
// shows and on loopback only, and remembers among the preferences that it is on and on which port,
// so that a match resumed after a kill serves its viewers where they were.
class LiveService : public QObject, public LivePage
{
    Q_OBJECT

public:
    enum class Reach { Loopback, LocalNetwork };
    // The address viewers reach this device at now.
    using AddressSource = std::function<QHostAddress()>;

    explicit LiveService(Reach reach, LiveLimits limits = {}, QObject *parent = nullptr);
    LiveService(AddressSource shownAddress, LiveLimits limits, QObject *parent = nullptr);
    ~LiveService() override;

    // Whose frames it publishes at the end of; the match it shows (the stage's match source) and
    // the preferences it is remembered in are the stage's. Before this the page serves an empty
    // match and is remembered nowhere.
    void watch(Stage &stage);

    QString start() override;
    void stop() override;
    QString address() const override { return address_; }
    QString startIfLeftOn() override;

    // A phone app in the background serves nobody: the server stops and starts again on return.
    // Stopping for a quit leaves it remembered as on.
    void setSuspended(bool suspended);
    // The network may have changed: the page moves to the address viewers now reach, on its port.
    void followNetwork();
    LiveServer *server() const { return server_.get(); }

private:
    bool serve();
    void remember(quint16 port);
    void publishIfChanged();

    AddressSource shownAddress_;
    LiveLimits limits_;
    const MatchSource *match_ = nullptr;
    Preferences *preferences_ = nullptr;
    std::unique_ptr<LiveServer> server_;
    QHostAddress served_;
    QString address_;
    // Served on again after a pause, so that the code viewers scanned still leads to the page.
    quint16 port_ = 0;
    bool wanted_ = false;
    QByteArray published_;
};
