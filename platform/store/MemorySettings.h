#pragma once

#include "platform/store/Settings.h"

#include <map>

using SettingMap = std::map<QString, SettingValue>;

// Settings held in memory only: the store of tests, and the read cache of the SQLite store.
class MemorySettings : public Settings
{
public:
    // The typed overloads of the interface stay visible beside the overrides.
    using Settings::getInt;
    using Settings::getString;
    using Settings::setInt;
    using Settings::setString;

    MemorySettings() = default;
    explicit MemorySettings(SettingMap values) : m_values(std::move(values)) {}

    int getInt(const QString &key) const override;
    void setInt(const QString &key, int value) override;
    QString getString(const QString &key) const override;
    void setString(const QString &key, const QString &value) override;
    void deleteAll() override;

    std::optional<SettingValue> find(const QString &key) const override;
    std::vector<QString> keys() const override;

    void commit() override {}

    const SettingMap &values() const { return m_values; }

private:
    SettingMap m_values;
};
