#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Whether an exported scoresheet (JSON) is the sealed record it says it is: its events' hash chain
// recomputed from their content, and its other fields those its events give.
struct SheetVerdict
{
    bool ok = false;
    qint64 match = 0;
    int events = 0;
    QByteArray hash;  // the chain's last hash, when it holds
    int firstBad = 0; // the first event that does not hold; 0 when the fault is in no event
    QString error;

    // {"ok":true,"match":...,"events":N,"hash":"..."}, or {"ok":false,"event":K,"error":"..."}.
    QJsonObject json() const;
};

SheetVerdict verifyScoresheetJson(const QByteArray &bytes);
// The file at the path, a regular file (never a device, pipe, folder or link) of a sane size.
SheetVerdict verifyScoresheetFile(const QString &path);
