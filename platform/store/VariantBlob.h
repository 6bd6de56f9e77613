#pragma once

#include <QByteArray>
#include <QVariantMap>

// A map of plain values as bytes for the file, exactly: texts keep every UTF-16 unit, which a
// JSON or UTF-8 form would not for a lone surrogate. Bytes that do not read back give an empty map.
QByteArray toBlob(const QVariantMap &values);
QVariantMap fromBlob(const QByteArray &bytes);
