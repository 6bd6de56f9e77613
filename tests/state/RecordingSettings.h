#pragma once

#include "platform/store/Settings.h"

#include <QStringList>

// Passes everything to another store and notes each write as "key=value" or "deleteAll", so a
// test can check the order of the writes.
class RecordingSettings : public Settings
{
public:
    explicit RecordingSettings(Settings &inner) : m_inner(inner) {}

    // The typed overloads of the interface stay visible beside the overrides.

    using Settings::getInt;

    using Settings::setInt;

    using Settings::getString;

    using Settings::setString;

    int getInt(const QString &key) const override { return m_inner.getInt(key); }
    void setInt(const QString &key, int value) override
    {
        writes.append(key + u'=' + QString::number(value));
        m_inner.setInt(key, value);
    }
    QString getString(const QString &key) const override { return m_inner.getString(key); }
    void setString(const QString &key, const QString &value) override
    {
        writes.append(key + u'=' + value);
        m_inner.setString(key, value);
    }
    void deleteAll() override
    {
        writes.append(QStringLiteral("deleteAll"));
        m_inner.deleteAll();
    }
    std::optional<SettingValue> find(const QString &key) const override
    {
        return m_inner.find(key);
    }
    std::vector<QString> keys() const override { return m_inner.keys(); }
    void commit() override { m_inner.commit(); }

    QStringList writes;

private:
    Settings &m_inner;
};
