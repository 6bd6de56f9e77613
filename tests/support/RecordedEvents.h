#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// How many of the events the fakes recorded (EventRecorder::events() or take(), or the events of
// the driver's "log" answer) hold every field of `fields` with its value, and, when `field` is
// named, a text in that field that begins with `start`.
int countEvents(const QJsonArray &events, const QJsonObject &fields, const QString &field = {},
                const QString &start = {});
