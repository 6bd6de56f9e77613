#include "match/Rules.h"

#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <array>

namespace {

struct NumberField
{
    const char *name;
    int Rules::*member;
    int least;
    int most;
};

// Each number within its bound; a cap is checked against its target as well (below).
constexpr std::array<NumberField, 16> numberFields{{
    {"sets", &Rules::sets, 1, 7},
    {"points", &Rules::points, 5, 99},
    {"decidingPoints", &Rules::decidingPoints, 5, 99},
    {"lead", &Rules::lead, 1, 5},
    {"cap", &Rules::cap, 0, 99},
    {"decidingCap", &Rules::decidingCap, 0, 99},
    {"timeouts", &Rules::timeouts, 0, 3},
    {"timeoutSeconds", &Rules::timeoutSeconds, 10, 120},
    {"technicalSeconds", &Rules::technicalSeconds, 10, 120},
    {"endsEvery", &Rules::endsEvery, 0, 99},
    {"decidingEndsAt", &Rules::decidingEndsAt, 0, 99},
    {"decidingEndsEvery", &Rules::decidingEndsEvery, 0, 99},
    {"players", &Rules::players, 2, 6},
    {"substitutions", &Rules::substitutions, 0, 12},
    {"liberos", &Rules::liberos, 0, 2},
    {"intervalSeconds", &Rules::intervalSeconds, 0, 600},
}};

struct FlagField
{
    const char *name;
    bool Rules::*member;
};

constexpr std::array<FlagField, 3> flagFields{{
    {"technicalInDecidingSet", &Rules::technicalInDecidingSet},
    {"endsAfterSet", &Rules::endsAfterSet},
    {"rotates", &Rules::rotates},
}};

const QString presetFact = QStringLiteral("preset");
const QString marksFact = QStringLiteral("technicalTimeouts");
const QString countFact = QStringLiteral("technicalCount");
constexpr int mostMarks = 3;
constexpr int highestMark = 99;

QString countName(ScoreCount count)
{
    return count == ScoreCount::Leader ? QStringLiteral("leader") : QStringLiteral("together");
}

std::optional<ScoreCount> countNamed(const QString &name)
{
    for (const ScoreCount count : {ScoreCount::Leader, ScoreCount::Together}) {
        if (countName(count) == name)
            return count;
    }
    return std::nullopt;
}

QString capBroken(const char *name, int cap, int target)
{
    if (cap == 0 || cap > target)
        return {};
    return QStringLiteral("%1: none (0) or more than %2").arg(QLatin1String(name)).arg(target);
}

std::optional<int> numberIn(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<bool> flagIn(const QString &text)
{
    const QString word = text.trimmed().toLower();
    if (word == QLatin1String("true") || word == QLatin1String("1"))
        return true;
    if (word == QLatin1String("false") || word == QLatin1String("0"))
        return false;
    return std::nullopt;
}

// "8,16", or "none" (or nothing) for no marks.
std::optional<std::vector<int>> marksIn(const QString &text)
{
    std::vector<int> marks;
    if (text.trimmed().isEmpty() || text.trimmed() == QLatin1String("none"))
        return marks;
    for (const QString &part : text.split(u',')) {
        const std::optional<int> mark = numberIn(part);
        if (!mark)
            return std::nullopt;
        marks.push_back(*mark);
    }
    return marks;
}

} // namespace

Rules indoorRules(int sets, int points)
{
    Rules rules;
    rules.sets = sets;
    // The page offers the two targets: any other (a spoilt key) is played to neither.
    if (points == rules.decidingPoints)
        rules.points = points;
    return rules;
}

Rules presetRules(RulesPreset preset)
{
    Rules rules;
    rules.preset = preset;
    switch (preset) {
    case RulesPreset::Beach:
        rules.sets = 3;
        rules.points = 21;
        rules.timeouts = 1;
        rules.technicalTimeouts = {21};
        rules.technicalCount = ScoreCount::Together;
        rules.technicalSeconds = 30;
        rules.endsEvery = 7;
        rules.decidingEndsAt = 0;
        rules.decidingEndsEvery = 5;
        rules.players = 2;
        rules.rotates = false;
        rules.substitutions = 0;
        rules.liberos = 0;
        rules.intervalSeconds = 60;
        break;
    case RulesPreset::PoolPlay:
        rules.sets = 3;
        rules.cap = 27;
        rules.decidingCap = 17;
        break;
    case RulesPreset::Indoor:
    case RulesPreset::Custom:
        break;
    }
    return rules;
}

QString presetName(RulesPreset preset)
{
    switch (preset) {
    case RulesPreset::Beach:
        return QStringLiteral("beach");
    case RulesPreset::PoolPlay:
        return QStringLiteral("pool");
    case RulesPreset::Custom:
        return QStringLiteral("custom");
    case RulesPreset::Indoor:
        break;
    }
    return QStringLiteral("indoor");
}

std::optional<RulesPreset> presetNamed(const QString &name)
{
    for (const RulesPreset preset :
         {RulesPreset::Indoor, RulesPreset::Beach, RulesPreset::PoolPlay, RulesPreset::Custom}) {
        if (presetName(preset) == name)
            return preset;
    }
    return std::nullopt;
}

QString rulesBoundBroken(const Rules &rules)
{
    for (const NumberField &field : numberFields) {
        const int value = rules.*field.member;
        if (value < field.least || value > field.most)
            return QStringLiteral("%1: %2 to %3")
                .arg(QLatin1String(field.name))
                .arg(field.least)
                .arg(field.most);
    }
    // A match is won by more than half its sets, and a side of players pairs up at the net.
    if (rules.sets % 2 == 0)
        return QStringLiteral("sets: an odd count of 1 to 7");
    if (rules.players % 2 != 0)
        return QStringLiteral("players: 2, 4 or 6");
    if (QString broken = capBroken("cap", rules.cap, rules.points); !broken.isEmpty())
        return broken;
    if (QString broken = capBroken("decidingCap", rules.decidingCap, rules.decidingPoints);
        !broken.isEmpty())
        return broken;
    const std::vector<int> &marks = rules.technicalTimeouts;
    if (marks.size() > static_cast<std::size_t>(mostMarks) ||
        !std::is_sorted(marks.begin(), marks.end()) ||
        std::adjacent_find(marks.begin(), marks.end()) != marks.end() ||
        std::any_of(marks.begin(), marks.end(),
                    [](int mark) { return mark < 1 || mark > highestMark; }))
        return QStringLiteral("technicalTimeouts: up to %1 rising marks of 1 to %2")
            .arg(mostMarks)
            .arg(highestMark);
    return {};
}

QVariantMap rulesFacts(const Rules &rules)
{
    QVariantMap facts{{presetFact, presetName(rules.preset)},
                      {countFact, countName(rules.technicalCount)}};
    for (const NumberField &field : numberFields)
        facts.insert(QLatin1String(field.name), rules.*field.member);
    for (const FlagField &field : flagFields)
        facts.insert(QLatin1String(field.name), rules.*field.member);
    QVariantList marks;
    for (const int mark : rules.technicalTimeouts)
        marks.append(mark);
    facts.insert(marksFact, marks);
    return facts;
}

std::optional<Rules> rulesFromFacts(const QVariantMap &facts)
{
    Rules rules;
    if (facts.contains(presetFact)) {
        const std::optional<RulesPreset> preset = presetNamed(facts.value(presetFact).toString());
        if (!preset)
            return std::nullopt;
        rules.preset = *preset;
    }
    for (const NumberField &field : numberFields) {
        const QString name = QLatin1String(field.name);
        if (!facts.contains(name))
            continue;
        bool ok = false;
        rules.*field.member = facts.value(name).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    for (const FlagField &field : flagFields) {
        const QString name = QLatin1String(field.name);
        if (facts.contains(name))
            rules.*field.member = facts.value(name).toBool();
    }
    if (facts.contains(countFact)) {
        const std::optional<ScoreCount> count = countNamed(facts.value(countFact).toString());
        if (!count)
            return std::nullopt;
        rules.technicalCount = *count;
    }
    if (facts.contains(marksFact)) {
        rules.technicalTimeouts.clear();
        for (const QVariant &mark : facts.value(marksFact).toList()) {
            bool ok = false;
            rules.technicalTimeouts.push_back(mark.toInt(&ok));
            if (!ok)
                return std::nullopt;
        }
    }
    if (!rulesBoundBroken(rules).isEmpty())
        return std::nullopt;
    return rules;
}

RulesEdit withField(const Rules &rules, const QString &field, const QString &value)
{
    Rules edited = rules;
    bool known = false;
    bool read = false;
    for (const NumberField &number : numberFields) {
        if (field == QLatin1String(number.name)) {
            known = true;
            const std::optional<int> given = numberIn(value);
            if ((read = given.has_value()))
                edited.*number.member = *given;
        }
    }
    for (const FlagField &flag : flagFields) {
        if (field == QLatin1String(flag.name)) {
            known = true;
            const std::optional<bool> given = flagIn(value);
            if ((read = given.has_value()))
                edited.*flag.member = *given;
        }
    }
    if (field == countFact) {
        known = true;
        const std::optional<ScoreCount> given = countNamed(value.trimmed());
        if ((read = given.has_value()))
            edited.technicalCount = *given;
    } else if (field == marksFact) {
        known = true;
        const std::optional<std::vector<int>> given = marksIn(value);
        if ((read = given.has_value()))
            edited.technicalTimeouts = *given;
    }
    if (!known)
        return {std::nullopt, QStringLiteral("no field %1").arg(field)};
    if (!read)
        return {std::nullopt, QStringLiteral("%1: not a value: %2").arg(field, value)};
    if (QString broken = rulesBoundBroken(edited); !broken.isEmpty())
        return {std::nullopt, broken};
    return {edited, {}};
}
