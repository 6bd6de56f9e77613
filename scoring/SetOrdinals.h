#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The names of a match's sets, as the set rows, the summary and the set's title give them; the
// scenes read them as `SetOrdinals.of(place)`.
class SetOrdinals : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "1st" to "5th"; any other number followed by "th".
    Q_INVOKABLE static QString of(int set);
};
