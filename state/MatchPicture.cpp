#include "state/MatchPicture.h"

#include "platform/store/Journal.h"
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

void keepKeysOfStoppedMatch(Journal &journal, const Settings &settings)
{
    const std::optional<JournalMatch> match = journal.resumable();
    if (!match)
        return;
    std::optional<QVariantMap> picture = journal.backend().snapshot(match->id);
    if (!picture || !picture->value(keysInStore).toBool())
        return;
    picture->insert(keys, storedKeys(settings));
    picture->insert(keysInStore, false);
    journal.backend().write(JournalSnapshot{match->id, std::move(*picture)});
}

} // namespace Picture
