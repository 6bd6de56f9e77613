#pragma once

#include <QString>

// A stored key with the one type it holds. It stands wherever a key's name does, and the store
// reads and writes it only as that type: reading an integer key as text does not compile.
template <typename T> class Key
{
public:
    explicit Key(QString name) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    operator const QString &() const { return m_name; }

private:
    QString m_name;
};

using IntKey = Key<int>;
using TextKey = Key<QString>;
