#include "app/desktop/DesktopKeyring.h"

#include <qt6keychain/keychain.h>

namespace {

const QString service = QStringLiteral("Rallymark");
const QString brokerKey = QStringLiteral("board-broker");

} // namespace

void DesktopKeyring::write(const QString &secret)
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setAutoDelete(true);
    job->setKey(brokerKey);
    job->setTextData(secret);
    job->start();
}

void DesktopKeyring::read(std::function<void(QString)> answer)
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setAutoDelete(true);
    job->setKey(brokerKey);
    QObject::connect(
        job, &QKeychain::Job::finished, [answer = std::move(answer)](QKeychain::Job *done) {
            const auto *reading = static_cast<QKeychain::ReadPasswordJob *>(done);
            answer(reading->error() == QKeychain::NoError ? reading->textData() : QString());
        });
    job->start();
}
