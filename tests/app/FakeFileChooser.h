#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

// The freedesktop portal's file chooser as a desktop serves it: each call answers with its
// request's path at once, and the scorer's choice comes later as that request's Response signal.
class FakeFileChooser : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    explicit FakeFileChooser(QDBusConnection bus) : bus_(bus) {}

    bool serve()
    {
        return bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) &&
               bus_.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                   QDBusConnection::ExportAllSlots);
    }

    // What the next call gets: the file chosen, or a cancel (an empty path).
    void choose(const QString &path) { chosen_ = path; }

    QString method;
    QString title;
    QVariantMap options;

public slots:
    QDBusObjectPath OpenFile(const QString &parent, const QString &title,
                             const QVariantMap &options)
    {
        return asked(QStringLiteral("OpenFile"), parent, title, options);
    }
    QDBusObjectPath SaveFile(const QString &parent, const QString &title,
                             const QVariantMap &options)
    {
        return asked(QStringLiteral("SaveFile"), parent, title, options);
    }

private:
    QDBusObjectPath asked(const QString &called, const QString &, const QString &titled,
                          const QVariantMap &given)
    {
        method = called;
        title = titled;
        options = given;
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        const QString handle =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                .arg(sender, given.value(QStringLiteral("handle_token")).toString());
        QTimer::singleShot(0, this, [this, handle, path = chosen_] {
            QDBusMessage response =
                QDBusMessage::createSignal(handle, QStringLiteral("org.freedesktop.portal.Request"),
                                           QStringLiteral("Response"));
            const QVariantMap results{
                {QStringLiteral("uris"), QStringList{QUrl::fromLocalFile(path).toString()}}};
            response << (path.isEmpty() ? 1u : 0u) << (path.isEmpty() ? QVariantMap() : results);
            bus_.send(response);
        });
        return QDBusObjectPath(handle);
    }

    QDBusConnection bus_;
    QString chosen_;
};
