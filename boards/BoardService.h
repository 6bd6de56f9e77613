#pragma once

#include "platform/services/Board.h"

#include <QJsonObject>
#include <QObject>

#include <memory>

class MosquittoClient;
class Stage;

// The court's publisher for the boards: at the end of every frame in which the match changed, the
// snapshot goes to `rallymark/<court>/state` (retained) and what happened to
// `rallymark/<court>/events`. The broker connection runs on its own thread; a frame only hands it
// the messages.
class BoardService : public QObject, public Board
{
    Q_OBJECT

public:
    // The address is kept in the preferences file at that path.
    explicit BoardService(QString preferencesPath, QObject *parent = nullptr);
    ~BoardService() override;

    void watch(Stage &stage);

    bool start(const BoardAddress &address, const QString &password) override;
    void stop() override;
    State state() const override;
    BoardAddress savedAddress() const override;
    const QString &preferencesPath() const { return preferencesPath_; }

private:
    void publishIfChanged();

    QString preferencesPath_;
    Stage *stage_ = nullptr;
    std::unique_ptr<MosquittoClient> client_;
    QByteArray stateTopic_;
    QByteArray eventsTopic_;
    QByteArray published_;
    QJsonObject last_;
};
