#include "bench/boards/SubscriberGroups.h"

#include <QCoreApplication>

#include <algorithm>

SubscriberGroups::SubscriberGroups(quint16 port, int count)
{
    for (int first = 0; first < count; first += perProcess) {
        auto &group = groups_.emplace_back(std::make_unique<QProcess>());
        group->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(group.get(), &QProcess::readyReadStandardOutput,
                         [this, process = group.get()] { read(*process); });
        group->start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(childArgument), QString::number(port),
                      QString::number(std::min(perProcess, count - first))});
    }
}

SubscriberGroups::~SubscriberGroups()
{
    for (const auto &group : groups_) {
        group->disconnect();
        group->closeWriteChannel();
    }
    for (const auto &group : groups_) {
        if (!group->waitForFinished(10'000)) {
            group->kill();
            group->waitForFinished(1000);
        }
    }
}

int SubscriberGroups::arrivalsOf(int score) const
{
    const auto found = arrivalsByScore_.find(score);
    return found == arrivalsByScore_.end() ? 0 : found->second;
}

void SubscriberGroups::read(QProcess &group)
{
    while (group.canReadLine()) {
        const QList<QByteArray> fields = group.readLine().trimmed().split(' ');
        if (fields.size() != 2)
            continue;
        const int score = fields[0].toInt();
        const LiveClock::time_point at{std::chrono::nanoseconds(fields[1].toLongLong())};
        arrivals_.push_back({score, at});
        ++arrivalsByScore_[score];
    }
}
