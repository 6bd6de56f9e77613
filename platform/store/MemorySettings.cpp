#include "platform/store/MemorySettings.h"

namespace {

// A missing key and a key of the other type both read as the type's empty value.
template <typename T> T read(const SettingMap &values, const QString &key)
{
    const auto found = values.find(key);
    if (found == values.end())
        return T{};
    const T *value = std::get_if<T>(&found->second);
    return value ? *value : T{};
}

} // namespace

int MemorySettings::getInt(const QString &key) const
{
    return read<int>(m_values, key);
}

void MemorySettings::setInt(const QString &key, int value)
{
    m_values.insert_or_assign(key, value);
}

QString MemorySettings::getString(const QString &key) const
{
    return read<QString>(m_values, key);
}

void MemorySettings::setString(const QString &key, const QString &value)
{
    m_values.insert_or_assign(key, value);
}

void MemorySettings::deleteAll()
{
    m_values.clear();
}

std::optional<SettingValue> MemorySettings::find(const QString &key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

std::vector<QString> MemorySettings::keys() const
{
    std::vector<QString> keys;
    keys.reserve(m_values.size());
    for (const auto &entry : m_values)
        keys.push_back(entry.first);
    return keys;
}
