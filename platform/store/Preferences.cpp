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

QString Preferences::textOf(const QString &name) const
{
    const std::optional<SettingValue> stored = find(name);
    const QString *text = stored ? std::get_if<QString>(&*stored) : nullptr;
    return text ? *text : QString();
}

void Preferences::setText(const QString &name, const QString &text)
{
    put(name, text);
}
