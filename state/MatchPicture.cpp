#include "state/MatchPicture.h"

#include "platform/store/Settings.h"

namespace Picture {

QVariantMap storedKeys(const Settings &settings)
{
    QVariantMap keys;
    for (const QString &key : settings.keys()) {
        const std::optional<SettingValue> value = settings.find(key);
        if (!value)
            continue;
        if (const int *number = std::get_if<int>(&*value))
            keys.insert(key, *number);
        else
            keys.insert(key, std::get<QString>(*value));
    }
    return keys;
}

void restoreKeys(Settings &settings, const QVariantMap &keys)
{
    settings.deleteAll();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (it.value().typeId() == QMetaType::Int)
            settings.setInt(it.key(), it.value().toInt());
        else
            settings.setString(it.key(), it.value().toString());
    }
}

} // namespace Picture
