#pragma once

#include "app/desktop/OnDemandBus.h"
#include "platform/services/FilePicker.h"

#include <QObject>
#include <QVariantMap>

class Log;

// The desktop's file chooser, the freedesktop portal's (which needs no widgets of the app's own)
// over the session bus: the call goes out without blocking a frame and the chosen file comes with
// the portal's response. Without the portal a new file goes where it is offered, as the app did
// before it asked, and a file to open cannot be chosen; either way one log line says so.
class DesktopFilePicker : public QObject, public FilePicker
{
    Q_OBJECT

public:
    explicit DesktopFilePicker(Log &log, OnDemandBus bus = {});

    void pick(const Request &request, Answer answer) override;

private slots:
    void responded(uint response, const QVariantMap &results);

private:
    void finish(const std::optional<QString> &path);
    void withoutPortal(const QString &reason);

    Log &log_;
    OnDemandBus bus_;
    Request request_;
    Answer answer_;
    QString handle_;
    int asked_ = 0;
};
