#include "tests/boards/Broker.h"

#include "tests/live/LiveClient.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

} // namespace

Broker::Broker(const BrokerCertificate &tls) : port_(freePort())
{
    QString settings = QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\n").arg(port_);
    if (!tls.certificate.isEmpty()) {
        while (tlsPort_ == 0 || tlsPort_ == port_)
            tlsPort_ = freePort();
        settings += QStringLiteral("listener %1 127.0.0.1\ncertfile %2\nkeyfile %3\n")
                        .arg(tlsPort_)
                        .arg(tls.certificate, tls.key);
    }
    QFile config(folder_.filePath("mosquitto.conf"));
    if (config.open(QIODevice::WriteOnly))
        config.write(settings.toUtf8());
}

Broker::~Broker()
{
    stop();
}

void Broker::bridgeFrom(quint16 port)
{
    QFile config(folder_.filePath("mosquitto.conf"));
    if (config.open(QIODevice::Append))
        config.write(QStringLiteral("connection courts\naddress 127.0.0.1:%1\n"
                                    "topic rallymark/# in 1\nrestart_timeout 1\n")
                         .arg(port)
                         .toUtf8());
}

bool Broker::start()
{
    process_.start(QStringLiteral(MOSQUITTO_PATH), {"-c", folder_.filePath("mosquitto.conf")});
    return process_.waitForStarted(3000) &&
           waitFor([this] { return accepts(port_) && (tlsPort_ == 0 || accepts(tlsPort_)); });
}

void Broker::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(3000))
        process_.kill();
    process_.waitForFinished(1000);
}

QByteArray Broker::retained(const QString &topic) const
{
    QProcess subscriber;
    subscriber.start(
        QStringLiteral(MOSQUITTO_SUB_PATH),
        {"-h", "127.0.0.1", "-p", QString::number(port_), "-t", topic, "-C", "1", "-W", "2"});
    subscriber.waitForFinished(4000);
    return subscriber.readAllStandardOutput().trimmed();
}
