#include "platform/store/SqlitePreferences.h"

void SqlitePreferences::put(const QString &name, const SettingValue &value)
{
    m_cache.put(name, value);
    m_pending.insert_or_assign(name, value);
}
