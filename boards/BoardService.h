#pragma once

#include "platform/services/Board.h"

#include <QJsonObject>
#include <QObject>

#include <memory>

class MosquittoClient;
class QHostInfo;
class Stage;

// The court's publisher for the boards: at the end of every frame in which the match changed, the
// snapshot goes to `rallymark/<court>/state` (retained) and what happened to
// `rallymark/<court>/events`. The broker's name is looked up by Qt without waiting, and the
// connection runs on libmosquitto's own thread; a frame only hands it the messages.
class BoardService : public QObject, public Board
{
    Q_OBJECT

public:
    enum class Reach { Loopback, AnyHost };

    // The address is kept in the preferences file at that path. On loopback, only a broker on
    // this machine is taken, as tests and the driver must not reach out.
    BoardService(Reach reach, QString preferencesPath, QObject *parent = nullptr);
    ~BoardService() override;

    void watch(Stage &stage);

    bool start(const BoardAddress &address, const QString &password) override;
    void stop() override;
    State state() const override;
    BoardAddress savedAddress() const override;
    const QString &preferencesPath() const { return preferencesPath_; }
    // The certificate authorities a broker over TLS is checked against (a file, or a folder of
    // them as OpenSSL keeps it): the system's by default.
    void trust(const QString &authorities) { authorities_ = authorities; }

private:
    void lookUp();
    void hostFound(const QHostInfo &host);
    void save(const BoardAddress &address) const;
    void publishIfChanged();

    Reach reach_;
    QString preferencesPath_;
    QString authorities_ = QStringLiteral("/etc/ssl/certs");
    bool publishing_ = false;
    BoardAddress address_;
    QString password_;
    int lookup_ = -1;
    Stage *stage_ = nullptr;
    std::unique_ptr<MosquittoClient> client_;
    QByteArray stateTopic_;
    QByteArray eventsTopic_;
    QByteArray published_;
    QJsonObject last_;
};
