#include "platform/store/Preferences.h"

bool Preferences::isOn(const SwitchKey &key) const
{
    const std::optional<SettingValue> stored = find(key.name());
    const int *number = stored ? std::get_if<int>(&*stored) : nullptr;
    if (number == nullptr || (*number != 0 && *number != 1))
        return key.byDefault();
    return *number == 1;
}

void Preferences::setOn(const SwitchKey &key, bool on)
{
    put(key.name(), on ? 1 : 0);
}
