#pragma once

#include <QString>

// An on/off preference of the scorer's, with what it is until they choose. It stands for the
// preference's stored name, and the preferences read and write it only as on or off.
class SwitchKey
{
public:
    SwitchKey(QString name, bool byDefault) : m_name(std::move(name)), m_byDefault(byDefault) {}

    const QString &name() const { return m_name; }
    bool byDefault() const { return m_byDefault; }

private:
    QString m_name;
    bool m_byDefault;
};
