#pragma once

#include "platform/services/Log.h"

#include <QStringList>

// Keeps every line, for tests and the scene driver.
class RecordingLog : public Log
{
public:
    void line(const QString &text) override { lines.append(text); }
    QStringList lines;
};
