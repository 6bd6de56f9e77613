#include "platform/store/MemoryPreferences.h"

std::optional<SettingValue> MemoryPreferences::find(const QString &name) const
{
    const auto found = m_values.find(name);
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

void MemoryPreferences::put(const QString &name, const SettingValue &value)
{
    m_values.insert_or_assign(name, value);
}
