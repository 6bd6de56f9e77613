#include "state/MatchPicture.h"

#include "platform/services/Log.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "state/StoredMatch.h"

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

void keepKeysOfStoppedMatch(Journal &journal, const Settings &settings, Log &log)
{
    const std::optional<JournalMatch> match = journal.resumable();
    if (!match)
        return;
    std::optional<QVariantMap> picture = journal.backend().snapshot(match->id);
    if (!picture)
        return;
    if (picture->value(keysInStore).toBool()) {
        picture->insert(keys, storedKeys(settings));
        picture->insert(keysInStore, false);
        journal.backend().write(JournalSnapshot{match->id, *picture});
    }
    setAsideIfDamaged(journal, *match, *picture, log);
}

void setAsideIfDamaged(Journal &journal, const JournalMatch &match, const QVariantMap &picture,
                       Log &log)
{
    const QString damage = StoredMatch::damageOf(picture, journal.backend().events(match.id));
    if (damage.isEmpty())
        return;
    log.line(QStringLiteral("Set aside the unfinished match %1 as abandoned, not resumable: %2")
                 .arg(match.id)
                 .arg(damage));
    journal.close(match.id, JournalState::abandoned);
    journal.tellScorer(
        QStringLiteral("The unfinished match %1 v %2 cannot be resumed: the settings file gave it "
                       "back damaged (%3). It stays in the history, as abandoned.")
            .arg(match.summary.value(QStringLiteral("team1")).toString(),
                 match.summary.value(QStringLiteral("team2")).toString(), damage));
}

} // namespace Picture
