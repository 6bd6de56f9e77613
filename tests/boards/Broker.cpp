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

// A free port other than those taken.
quint16 freePortBut(std::initializer_list<quint16> taken)
{
    quint16 port = 0;
    while (port == 0 || std::find(taken.begin(), taken.end(), port) != taken.end())
        port = freePort();
    return port;
}

bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

bool ran(const QString &program, const QStringList &arguments,
         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    return tool.waitForFinished(10'000) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

// Started as root, Mosquitto reads its files as its own user.
void readableByAll(const QString &path, QFile::Permissions more = {})
{
    QFile::setPermissions(path,
                          QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther | more);
}

} // namespace

Broker::Broker(const BrokerCertificate &tls) : port_(freePort()), viewerPort_(port_)
{
    QString settings = QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\n").arg(port_);
    if (!tls.certificate.isEmpty()) {
        tlsPort_ = freePortBut({port_});
        settings += QStringLiteral("listener %1 127.0.0.1\ncertfile %2\nkeyfile %3\n")
                        .arg(tlsPort_)
                        .arg(tls.certificate, tls.key);
    }
    QFile config(folder_.filePath("mosquitto.conf"));
    if (config.open(QIODevice::WriteOnly))
        config.write(settings.toUtf8());
}

Broker::Broker(const std::vector<CourtLogin> &courts) : port_(freePort())
{
    viewerPort_ = freePortBut({port_});
    const quint16 webPort = freePortBut({port_, viewerPort_});
    readableByAll(folder_.path(), QFile::ExeGroup | QFile::ExeOther);
    const QString passwords = folder_.filePath("passwords");
    QFile list(folder_.filePath("courts"));
    if (!list.open(QIODevice::WriteOnly))
        return;
    for (const CourtLogin &login : courts) {
        list.write((login.user + u' ' + login.court + u'\n').toUtf8());
        const QStringList create = QFile::exists(passwords) ? QStringList() : QStringList{"-c"};
        ran(QStringLiteral(MOSQUITTO_PASSWD_PATH),
            create + QStringList{"-b", passwords, login.user, login.password});
    }
    list.close();
    readableByAll(passwords);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("RALLYMARK_BOARD_PASSWORDS", passwords);
    environment.insert("RALLYMARK_BOARD_COURTS", list.fileName());
    environment.insert("RALLYMARK_BOARD_ADDRESS", "127.0.0.1");
    environment.insert("RALLYMARK_BOARD_VIEWER_PORT", QString::number(viewerPort_));
    const QString config = folder_.filePath("config");
    if (ran(QStringLiteral(BOARD_CONFIG_PATH),
            {config, folder_.path(), QString::number(port_), QString::number(webPort)},
            environment)) {
        for (const char *file : {"courts.acl", "viewers.acl"})
            readableByAll(config + u'/' + QLatin1String(file));
        readableByAll(config, QFile::ExeGroup | QFile::ExeOther);
        QFile::rename(config + "/mosquitto.conf", folder_.filePath("mosquitto.conf"));
    }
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
    return process_.waitForStarted(3000) && waitFor([this] {
               return accepts(port_) && accepts(viewerPort_) &&
                      (tlsPort_ == 0 || accepts(tlsPort_));
           });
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
        {"-h", "127.0.0.1", "-p", QString::number(viewerPort_), "-t", topic, "-C", "1", "-W", "2"});
    subscriber.waitForFinished(4000);
    return subscriber.readAllStandardOutput().trimmed();
}

// Debug lines tell when the subscription stands; each message is one line of its own form.
Subscription::Subscription(quint16 port, const QString &topic)
{
    // A pipe would hold the debug lines back: line by line, as on a terminal.
    process_.start(QStringLiteral("stdbuf"),
                   {"-oL", QStringLiteral(MOSQUITTO_SUB_PATH), "-h", "127.0.0.1", "-p",
                    QString::number(port), "-t", topic, "-q", "1", "-d", "-F", "MESSAGE %r %t %p"});
}

Subscription::~Subscription()
{
    process_.kill();
    process_.waitForFinished(1000);
}

bool Subscription::isReady()
{
    return waitFor([this] {
        read();
        return ready_;
    });
}

std::vector<Subscription::Message> Subscription::messages()
{
    read();
    return messages_;
}

void Subscription::read()
{
    process_.waitForReadyRead(10);
    output_ += process_.readAllStandardOutput();
    qsizetype end;
    while ((end = output_.indexOf('\n')) >= 0) {
        const QByteArray line = output_.left(end);
        output_.remove(0, end + 1);
        if (line.contains("received SUBACK"))
            ready_ = true;
        static const QByteArray mark = "MESSAGE ";
        if (!line.startsWith(mark))
            continue;
        const QList<QByteArray> fields = line.mid(mark.size()).split(' ');
        if (fields.size() >= 2)
            messages_.push_back({fields[1], fields[0] == "1",
                                 line.mid(mark.size() + fields[0].size() + fields[1].size() + 2)});
    }
}
