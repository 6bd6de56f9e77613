#pragma once

#include "platform/services/Board.h"
#include "platform/store/MemoryBoardQueue.h"

#include <QJsonObject>
#include <QObject>

#include <algorithm>
#include <memory>

class MatchSource;
class MosquittoClient;
class QHostInfo;
class Stage;

// The court's publisher for the boards: at the end of every frame in which the match changed, the
// snapshot with the court's name and the time goes to `rallymark/<court>/state` (retained), and
// what happened, each with its number and time, to `rallymark/<court>/events` (not retained: a
// board that connects later gets the state, never an old point as if it were new). The events wait
// in a queue, in the store, until the broker acknowledges them, so that those of an outage go out
// in order once it is back, and after a restart. `rallymark/<court>/status` says online, or
// offline once the court is gone. The broker's name is looked up by Qt without waiting, and the
// connection runs on libmosquitto's own thread; a frame only hands it the messages.
class BoardService : public QObject, public Board
{
    Q_OBJECT

public:
    enum class Reach { Loopback, AnyHost };

    // Beyond this many events waiting for the broker (an outage of a whole day's matches), the
    // oldest are dropped, a tenth of it at a time.
    static constexpr std::size_t defaultQueueLimit = 1000;

    // The address is kept in the preferences file at that path. On loopback, only a broker on
    // this machine is taken, as tests and the driver must not reach out.
    BoardService(Reach reach, QString preferencesPath, QObject *parent = nullptr);
    ~BoardService() override;

    // Whose frames it publishes at the end of, and whose match source it shows.
    void watch(Stage &stage);
    // Where the waiting events are kept; by default, in memory.
    void keepQueueIn(BoardQueue &queue) { queue_ = &queue; }
    void limitQueue(std::size_t limit) { queueLimit_ = std::max<std::size_t>(limit, 1); }

    bool start(const BoardAddress &address, const QString &password) override;
    void stop() override;
    State state() const override;
    int refusal() const override;
    int waitingEvents() const override { return int(queue_->messages().size()); }
    int droppedEvents() const override { return dropped_; }
    BoardAddress savedAddress() const override;
    const QString &preferencesPath() const { return preferencesPath_; }
    // The certificate authorities a broker over TLS is checked against (a file, or a folder of
    // them as OpenSSL keeps it): the system's by default.
    void trust(const QString &authorities) { authorities_ = authorities; }

private:
    void lookUp();
    void hostFound(const QHostInfo &host);
    void connectClient();
    void closeClient();
    void save(const BoardAddress &address) const;
    void publishIfChanged();
    void queueEvent(QJsonObject event, const QString &at);
    void dropOldest();
    void forgetAcknowledged();

    Reach reach_;
    QString preferencesPath_;
    QString authorities_ = QStringLiteral("/etc/ssl/certs");
    MemoryBoardQueue memoryQueue_;
    BoardQueue *queue_ = &memoryQueue_;
    std::size_t queueLimit_ = defaultQueueLimit;
    int dropped_ = 0;
    bool publishing_ = false;
    BoardAddress address_;
    QString password_;
    // Where the broker was found: its address, or over TLS its name.
    QString brokerAt_;
    int lookup_ = -1;
    const MatchSource *match_ = nullptr;
    std::unique_ptr<MosquittoClient> client_;
    QByteArray stateTopic_;
    QByteArray eventsTopic_;
    // The last snapshot, the state published from it, and the snapshot as an object.
    QByteArray published_;
    QByteArray state_;
    QJsonObject last_;
};
