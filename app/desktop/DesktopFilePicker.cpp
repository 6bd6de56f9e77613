#include "app/desktop/DesktopFilePicker.h"

#include "platform/services/Log.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QUrl>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString chooser = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The portal's filters: a list of (name, [(kind, pattern)]), kind 0 a glob; Qt's D-Bus writes a
// pair as a structure.
using FilterRule = std::pair<uint, QString>;
using Filter = std::pair<QString, QList<FilterRule>>;

// The portal reads a folder as a NUL-terminated byte string.
QByteArray folderBytes(const QString &folder)
{
    QByteArray bytes = QFile::encodeName(folder);
    bytes.append('\0');
    return bytes;
}

} // namespace

DesktopFilePicker::DesktopFilePicker(Log &log, OnDemandBus bus) : log_(log), bus_(std::move(bus))
{
    qDBusRegisterMetaType<FilterRule>();
    qDBusRegisterMetaType<QList<FilterRule>>();
    qDBusRegisterMetaType<Filter>();
    qDBusRegisterMetaType<QList<Filter>>();
}

void DesktopFilePicker::pick(const Request &request, Answer answer)
{
    if (answer_) {
        answer(std::nullopt);
        return;
    }
    request_ = request;
    answer_ = std::move(answer);
    if (!bus_.get().isConnected()) {
        withoutPortal(QStringLiteral("no session bus"));
        return;
    }
    // The response comes on a path the token names; listening first, no answer is missed.
    const QString token = QStringLiteral("rallymark%1").arg(++asked_);
    QString sender = bus_.get().baseService().mid(1);
    sender.replace(u'.', u'_');
    handle_ = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    bus_.get().connect(portalService, handle_, requestInterface, QStringLiteral("Response"), this,
                       SLOT(responded(uint, QVariantMap)));

    const bool saving = request.purpose == Purpose::Save;
    QVariantMap options{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("modal"), true},
                        {QStringLiteral("current_folder"), folderBytes(request.folder)}};
    if (saving)
        options.insert(QStringLiteral("current_name"), request.suggestedName);
    if (!request.pattern.isEmpty()) {
        const Filter filter{request.pattern, {{0u, request.pattern}}};
        options.insert(QStringLiteral("filters"), QVariant::fromValue(QList<Filter>{filter}));
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filter));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, chooser,
                                                       saving ? QStringLiteral("SaveFile")
                                                              : QStringLiteral("OpenFile"));
    call << QString() << request.title << options;
    auto *watcher = new QDBusPendingCallWatcher(bus_.get().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *finished;
                if (reply.isError())
                    withoutPortal(reply.error().message());
            });
}

void DesktopFilePicker::responded(uint response, const QVariantMap &results)
{
    const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
    const QUrl chosen(uris.value(0));
    // 0 is a choice; 1 the scorer's cancel, 2 the portal's own failure.
    finish(response == 0 && chosen.isLocalFile() ? std::optional(chosen.toLocalFile())
                                                 : std::nullopt);
}

void DesktopFilePicker::finish(const std::optional<QString> &path)
{
    if (!handle_.isEmpty())
        bus_.get().disconnect(portalService, handle_, requestInterface, QStringLiteral("Response"),
                              this, SLOT(responded(uint, QVariantMap)));
    handle_.clear();
    if (const Answer answer = std::exchange(answer_, {}))
        answer(path);
    report();
}

void DesktopFilePicker::withoutPortal(const QString &reason)
{
    log_.line(QStringLiteral("No file chooser (%1)").arg(reason));
    if (request_.purpose == Purpose::Save)
        finish(QDir(request_.folder).filePath(request_.suggestedName));
    else
        finish(std::nullopt);
}
