#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The pixel size at which a line fits across a width: the largest from `largest` down to
// `smallest` whose line is no wider, as a text item that fits its text horizontally picks it
// (laid out in the font's design metrics), else `smallest`. Each size is searched once and then
// remembered, and a line of digits in a font whose digits all take one advance is remembered by
// its count of digits: a score's size is found once per number of digits, not on every point.
class AcrossFit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static int pixelSize(const QString &text, const QString &family, bool bold,
                                     int largest, int smallest, qreal width);
};
