#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

// The rules a match is played by, as one value that every rule of match/ reads. The members'
// defaults are the Indoor match of five sets to 25 (the international rules); the presets below
// give the other formats, and a scorer's own rules are any value within `rulesBoundBroken`'s
// bounds.

// How a mark on the score is counted: the points of the leading team, or both teams' together.
enum class ScoreCount { Leader, Together };

enum class RulesPreset { Indoor, Beach, PoolPlay, Custom };

struct Rules
{
    RulesPreset preset = RulesPreset::Indoor;
    int sets = 5;            // sets in the match: the first to win more than half takes it
    int points = 25;         // a set's target
    int decidingPoints = 15; // the deciding set's
    int lead = 2;            // the lead that ends a set at or past its target
    int cap = 0;             // a set ends here even with a one-point lead; 0 for no cap
    int decidingCap = 0;
    int timeouts = 2; // per team and set
    int timeoutSeconds = 30;
    std::vector<int> technicalTimeouts{8, 16}; // the marks, in order
    ScoreCount technicalCount = ScoreCount::Leader;
    bool technicalInDecidingSet = false; // never in a match of one set
    int technicalSeconds = 60;
    bool endsAfterSet = true;  // but before the deciding set, whose sides a toss decides
    int endsEvery = 0;         // a change every N points together in the other sets; 0 for none
    int decidingEndsAt = 8;    // once, when the leading team reaches N in the deciding set
    int decidingEndsEvery = 0; // a change every N points together in the deciding set
    int players = 6;           // on court per team: 6, 4 or 2
    bool rotates = true;       // the team rotates; else its players serve in a fixed order
    int substitutions = 6;     // regular substitutions per team and set
    int liberos = 2;           // per team
    int intervalSeconds = 180; // between sets

    // Sets a team must win to take the match.
    int setsToWin() const { return sets / 2 + 1; }
    // The deciding set: the last of a match of more than one set.
    bool isDecidingSet(int set) const { return sets > 1 && set == sets; }
    // Indoor's technical timeouts, and Pool play's (the same game's), are the scorer's choice,
    // since the international rules no longer play them; every other rules' run as they say.
    bool technicalTimeoutsChosen() const
    {
        return preset == RulesPreset::Indoor || preset == RulesPreset::PoolPlay;
    }
    bool operator==(const Rules &) const = default;
};

// The Indoor match of `sets` sets to `points`, as the name page's choices set it: to 25, or to
// the deciding set's 15 in every set.
Rules indoorRules(int sets, int points);
Rules presetRules(RulesPreset preset);

// "indoor", "beach", "pool", "custom": the names the driver and the stored preference use.
QString presetName(RulesPreset preset);
std::optional<RulesPreset> presetNamed(const QString &name);

// The first bound a value breaks, as a sentence ("points: 5 to 99"); empty for rules within
// every bound.
QString rulesBoundBroken(const Rules &rules);

// Every field by its name: the rules as the journal, the preferences and the driver carry them.
QVariantMap rulesFacts(const Rules &rules);
// The rules the facts name, each missing field at Indoor's; none for facts that break a bound or
// do not read.
std::optional<Rules> rulesFromFacts(const QVariantMap &facts);
// The rules with one field set from its text; the bound broken or the unknown field otherwise.
struct RulesEdit
{
    std::optional<Rules> rules;
    QString refusal;
};
RulesEdit withField(const Rules &rules, const QString &field, const QString &value);
