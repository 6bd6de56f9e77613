#include "state/ChosenRules.h"

#include "match/SetRows.h"
#include "platform/store/Preferences.h"
#include "platform/store/Settings.h"
#include "state/MatchKeys.h"
#include "state/PreferenceKeys.h"

#include <QJsonDocument>
#include <QJsonObject>

RulesPreset chosenPreset(const Preferences &preferences)
{
    return presetNamed(preferences.textOf(Preference::rulesPreset)).value_or(RulesPreset::Indoor);
}

Rules customRules(const Preferences &preferences)
{
    const QJsonDocument stored =
        QJsonDocument::fromJson(preferences.textOf(Preference::customRules).toUtf8());
    // Stored rules that do not read, or not over a count of sets to play (a spoilt row), give way
    // to Custom's start.
    const std::optional<Rules> read = rulesFromFacts(stored.object().toVariantMap());
    Rules rules = read && !setRowsOf(read->sets).empty() ? *read : presetRules(RulesPreset::Custom);
    rules.preset = RulesPreset::Custom;
    return rules;
}

Rules chosenRules(const Preferences &preferences, const Settings &match)
{
    switch (const RulesPreset preset = chosenPreset(preferences)) {
    case RulesPreset::Indoor:
        return indoorRules(match.getInt(MatchKey::Set), match.getInt(MatchKey::noOfPoints));
    case RulesPreset::Custom:
        return customRules(preferences);
    default:
        return presetRules(preset);
    }
}

void applyChosenRules(const Preferences &preferences, Settings &match)
{
    const Rules rules = chosenRules(preferences, match);
    // Indoor's sets and points are the page's own; only a target another preset left behind,
    // which the page does not offer, goes back to the one Indoor plays.
    if (chosenPreset(preferences) == RulesPreset::Indoor) {
        if (match.getInt(MatchKey::noOfPoints) != rules.points)
            match.setInt(MatchKey::noOfPoints, rules.points);
        return;
    }
    match.setInt(MatchKey::Set, rules.sets);
    match.setInt(MatchKey::noOfPoints, rules.points);
}

namespace {

void keepCustom(Preferences &preferences, Rules rules)
{
    rules.preset = RulesPreset::Custom;
    preferences.setText(
        Preference::customRules,
        QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(rulesFacts(rules)))
                              .toJson(QJsonDocument::Compact)));
}

} // namespace

void choosePreset(Preferences &preferences, RulesPreset preset)
{
    preferences.setText(Preference::rulesPreset, presetName(preset));
}

void chooseCustom(Preferences &preferences, const Settings &match)
{
    if (preferences.textOf(Preference::customRules).isEmpty()) {
        Rules rules = chosenRules(preferences, match);
        // Custom's technical timeouts run as its rules say, so it starts with them only where
        // the rules chosen until then were playing them.
        if (rules.technicalTimeoutsChosen() && !preferences.isOn(Preference::technicalTimeouts))
            rules.technicalTimeouts.clear();
        keepCustom(preferences, rules);
    }
    choosePreset(preferences, RulesPreset::Custom);
}

void chooseIndoorPick(Preferences &preferences, Settings &match)
{
    if (chosenPreset(preferences) == RulesPreset::Indoor)
        return;
    choosePreset(preferences, RulesPreset::Indoor);
    match.setInt(MatchKey::noOfPoints, chosenRules(preferences, match).points);
}

RulesEdit setCustomField(Preferences &preferences, const QString &field, const QString &value)
{
    RulesEdit edit = withField(customRules(preferences), field, value);
    if (!edit.rules)
        return edit;
    // The match keys and the scoring screen's set rows hold the counts of the name page.
    if (setRowsOf(edit.rules->sets).empty())
        return {std::nullopt, QStringLiteral("sets: 1, 3 or 5 to play")};
    keepCustom(preferences, *edit.rules);
    choosePreset(preferences, RulesPreset::Custom);
    return edit;
}
