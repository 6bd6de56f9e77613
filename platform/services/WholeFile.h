#pragma once

#include "platform/services/SavedFile.h"

#include <QByteArray>

// Writes `bytes` to the file at `path` through QSaveFile, making its folder when missing: the
// file is replaced whole, or a failure (a full disk, a folder that cannot be written) leaves any
// earlier file as it was and says why.
SavedFile writeWholeFile(const QByteArray &bytes, const QString &path);
