#pragma once

#include "platform/store/MemoryPreferences.h"

// The preferences in the store's SQLite file. Reads come from memory; writes wait for the store's
// next commit, which stores them in the same transaction as the settings.
class SqlitePreferences : public Preferences
{
public:
    std::optional<SettingValue> find(const QString &name) const override
    {
        return m_cache.find(name);
    }
    void put(const QString &name, const SettingValue &value) override;

    // For the store: what the file held at open and what waits for the commit.
    void load(SettingMap rows) { m_cache.replaceAll(std::move(rows)); }
    const SettingMap &pending() const { return m_pending; }
    void committed() { m_pending.clear(); }

private:
    MemoryPreferences m_cache;
    SettingMap m_pending;
};
