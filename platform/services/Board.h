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
    // Refused: the broker refused the connection (refusal() says why), and it is not tried again
    // until started again. Denied: connected, but the broker takes nothing from this login under
    // this court's topics.
    enum class State { Off, Offline, Online, Untrusted, Refused, Denied };

    virtual ~Board() = default;

    // Starts publishing (again, to this address) and keeps the address for next time, the password
    // apart; false when the address cannot be used.
    virtual bool start(const BoardAddress &address, const QString &password) = 0;
    virtual BoardAddress savedAddress() const = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
    // MQTT's return code of the broker's refusal (MQTT 5's or 3.1.1's); 0 unless Refused.
    virtual int refusal() const = 0;
    // The match's events that wait for the broker, and those dropped since the start because too
    // many waited.
    virtual int waitingEvents() const = 0;
    virtual int droppedEvents() const = 0;
};
