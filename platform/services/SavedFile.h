#pragma once

#include <QString>

// How writing a file ended: the file is complete, or it was not written at all.
struct SavedFile
{
    QString path;
    qint64 bytes = 0;
    QString error; // empty when the file is complete
    bool isComplete() const { return error.isEmpty(); }
};
