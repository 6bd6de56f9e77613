#pragma once

#include "platform/store/MemorySettings.h"
#include "platform/store/Preferences.h"

// Preferences held in memory only: those of tests, and the read cache of the SQLite store's.
class MemoryPreferences : public Preferences
{
public:
    std::optional<SettingValue> find(const QString &name) const override;
    void put(const QString &name, const SettingValue &value) override;

    const SettingMap &values() const { return m_values; }
    void replaceAll(SettingMap values) { m_values = std::move(values); }

private:
    SettingMap m_values;
};
