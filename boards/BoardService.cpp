#include "boards/BoardService.h"

#include "boards/BoardEvents.h"
#include "boards/MosquittoClient.h"
#include "live/CurrentSnapshot.h"
#include "platform/engine/Stage.h"

#include <QJsonDocument>
#include <QSettings>

BoardService::BoardService(QString preferencesPath, QObject *parent)
    : QObject(parent), preferencesPath_(std::move(preferencesPath))
{
}

BoardService::~BoardService() = default;

void BoardService::watch(Stage &stage)
{
    stage_ = &stage;
    connect(&stage, &Stage::frameFinished, this, &BoardService::publishIfChanged);
}

bool BoardService::start(const BoardAddress &address, const QString &password)
{
    stop();
    auto client = std::make_unique<MosquittoClient>();
    if (!client->connectTo(address.host.trimmed(), address.port, address.user, password))
        return false;
    client_ = std::move(client);
    QSettings preferences(preferencesPath_, QSettings::IniFormat);
    preferences.setValue("broker/host", address.host);
    preferences.setValue("broker/port", address.port);
    preferences.setValue("broker/court", address.court);
    preferences.setValue("broker/user", address.user);
    stateTopic_ = boardTopic(address.court, "state");
    eventsTopic_ = boardTopic(address.court, "events");
    publishIfChanged();
    return true;
}

void BoardService::stop()
{
    client_.reset();
    published_.clear();
    last_ = {};
}

Board::State BoardService::state() const
{
    if (!client_)
        return State::Off;
    return client_->isOnline() ? State::Online : State::Offline;
}

BoardAddress BoardService::savedAddress() const
{
    const QSettings preferences(preferencesPath_, QSettings::IniFormat);
    return {
        preferences.value("broker/host").toString(), preferences.value("broker/port", 1883).toInt(),
        preferences.value("broker/court").toString(), preferences.value("broker/user").toString()};
}

void BoardService::publishIfChanged()
{
    if (!client_ || !stage_)
        return;
    const QByteArray snapshot = currentSnapshot(*stage_);
    if (snapshot == published_)
        return;
    published_ = snapshot;
    const QJsonObject next = QJsonDocument::fromJson(snapshot).object();
    client_->publishState(stateTopic_, snapshot);
    if (!last_.isEmpty()) {
        for (const QJsonValue event : boardEvents(last_, next))
            client_->publishEvent(eventsTopic_,
                                  QJsonDocument(event.toObject()).toJson(QJsonDocument::Compact));
    }
    last_ = next;
}
