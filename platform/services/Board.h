#pragma once

#include <QString>

// Where a court publishes for the tournament's boards: the broker, and the court's name.
struct BoardAddress
{
    QString host;
    int port = 1883;
    QString court;
    QString user;
    // Only over TLS, checking the broker's certificate and name.
    bool tls = false;
};

// The court's live state published to a message broker, for boards that show many courts. It
// connects and reconnects by itself and never holds up the match.
class Board
{
public:
    // Untrusted: TLS was asked for and the broker's handshake failed, so nothing is sent.
    enum class State { Off, Offline, Online, Untrusted };

    virtual ~Board() = default;

    // Starts publishing (again, to this address) and keeps the address for next time, the password
    // apart; false when the address cannot be used.
    virtual bool start(const BoardAddress &address, const QString &password) = 0;
    virtual BoardAddress savedAddress() const = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
};
