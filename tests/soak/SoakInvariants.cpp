/*
 * Checks the app's state after a step of the soak run and reports the broken rules as text.
 * brokenAfterStep reads the driver's live store and the scoring screen, then opens the store file
 * a second time and compares both contents. Each rule goes through expect, which counts it and
 * notes a failure without stopping, so one call can report several.
 */
#include "tests/soak/SoakInvariants.h"

#include "platform/services/fakes/RecordingLog.h"
#include "platform/store/SqliteSettings.h"
#include "platform/widgets/Widget.h"
#include "state/MatchKeys.h"
#include "state/SceneNames.h"
#include "tools/scene-driver/SceneDriver.h"
#include "tools/scene-driver/WidgetLookup.h"

namespace {

SettingMap contentsOf(const Settings &store)
{
    SettingMap contents;
    for (const QString &key : store.keys()) {
        if (const std::optional<SettingValue> value = store.find(key))
            contents.emplace(key, *value);
    }
    return contents;
}

// The first key on which the two stores differ; empty when they hold the same.
QString firstDifference(const SettingMap &inApp, const SettingMap &onDisk)
{
    for (const auto &[key, value] : inApp) {
        const auto found = onDisk.find(key);
        if (found == onDisk.end() || found->second != value)
            return key;
    }
    // Shared keys were compared above, so this pass looks just for keys that are on disk alone.
    // With Set in both and CurrentSet only on disk, it returns CurrentSet.
    for (const auto &[key, value] : onDisk) {
        if (!inApp.contains(key))
            return key;
    }
    return {};
}

} // namespace

std::optional<bool> scoringScreenShows(const Stage &stage, const QString &field)
{
    if (stage.sceneName() != SceneName::GamePlay)
        return std::nullopt;
    // A field that isn't found, or is found as something other than a Widget, also gives an empty
    // result, which is different from a hidden widget's false.
    const auto found = findWidget(stage, "gamePlayManager." + field);
    const auto *widget = std::get_if<Widget *>(&found);
    if (!widget)
        return std::nullopt;
    return (*widget)->isShownInHierarchy();
}

SoakInvariants::SoakInvariants(QString storePath) : storePath_(std::move(storePath)) {}

void SoakInvariants::expect(bool holds, const QString &what)
{
    ++checksRun_;
    if (!holds)
        broken_.append(what);
}

// The list of broken rules starts afresh on each call, while the count of checks runs on over the
// object's life.
QStringList SoakInvariants::brokenAfterStep(SceneDriver &driver)
{
    broken_.clear();
    const Settings &store = driver.settings();
    // A missing key reads 0, as the app reads it.
    const int sets = store.getInt(MatchKey::Set);
    const int currentSet = store.getInt(MatchKey::CurrentSet);
    // Tells a missing Set from a stored 0: both read 0, but only the missing one is allowed.
    const bool fresh = !store.find(MatchKey::Set);
    expect(fresh || sets == 1 || sets == 3 || sets == 5, QStringLiteral("Set is %1").arg(sets));
    // One past the last set is allowed, so a three-set match may hold 4. With no Set stored the
    // limit is 1.
    expect(!store.find(MatchKey::CurrentSet) || (currentSet >= 1 && currentSet <= sets + 1),
           QStringLiteral("CurrentSet is %1 in a match of %2 sets").arg(currentSet).arg(sets));
    for (const QString &key : {MatchKey::serve, MatchKey::Originalserve}) {
        const int team = store.getInt(key);
        expect(team >= 0 && team <= 2, QStringLiteral("%1 is %2").arg(key).arg(team));
    }
    for (const Team team : {Team::A, Team::B}) {
        const int won = store.getInt(MatchKey::setsWonKey(team));
        // A majority of the sets is the most a team can win: 1 of 1, 2 of 3, 3 of 5. Without a Set
        // the limit is 0.
        expect(won <= (sets + 1) / 2, QStringLiteral("%1 is %2 in a match of %3 sets")
                                          .arg(MatchKey::setsWonKey(team))
                                          .arg(won)
                                          .arg(sets));
        // Slot 7 repeats slot 1, so a change to one of them must reach the other within the same
        // step.
        const QString first = store.getString(MatchKey::currentLineupKey(team, 1));
        const QString repeated = store.getString(MatchKey::currentLineupKey(team, 7));
        expect(first == repeated, QStringLiteral("%1 is \"%2\" but %3 is \"%4\"")
                                      .arg(MatchKey::currentLineupKey(team, 7), repeated.left(40),
                                           MatchKey::currentLineupKey(team, 1), first.left(40)));
    }
    const std::optional<bool> markerA = scoringScreenShows(driver.stage(), "serveTxtA");
    const std::optional<bool> markerB = scoringScreenShows(driver.stage(), "serveTxtB");
    // Off the scoring screen both are empty and the rule is not checked.
    if (markerA && markerB) {
        const int markers = int(*markerA) + int(*markerB);
        expect(markers == 1, QStringLiteral("%1 serve markers are shown").arg(markers));
    }

    // The second store opens the same file while the app's store is still in use, so a write that
    // has not reached the file by the end of the step shows up as a difference.
    RecordingLog log;
    const SqliteSettings reopened(storePath_, log);
    expect(log.lines.isEmpty(),
           QStringLiteral("reopening the store logged: %1").arg(log.lines.join(u' ')));
    const QString differing = firstDifference(contentsOf(store), contentsOf(reopened));
    expect(differing.isEmpty(), QStringLiteral("the store on disk differs at %1").arg(differing));
    return broken_;
}
