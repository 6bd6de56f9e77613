#include "state/StoredMatch.h"

#include "match/MatchEvents.h"
#include "state/MatchKeys.h"
#include "state/MatchPicture.h"

#include <cmath>

namespace {

// Far past any set, serve run or target ever played, yet nowhere near an integer's end.
constexpr int mostPoints = 999;
// A set clock or a countdown, in seconds: less than a day.
constexpr double longestTime = 24 * 3600;

struct IntRange
{
    const IntKey &key;
    int lowest;
    int highest;
};

// The keys the rules compute with, and what the set-up and the rules can give them.
const IntRange keyRanges[] = {
    {MatchKey::Set, 1, 5},
    {MatchKey::CurrentSet, 1, 5},
    {MatchKey::noOfPoints, 1, 99},
    // Two taps on a minus button within its wait both take a point back, even below nothing.
    {MatchKey::TeamAScore, -mostPoints, mostPoints},
    {MatchKey::TeamBScore, -mostPoints, mostPoints},
    // A take-back lowers a serve run by one, even below nothing.
    {MatchKey::trackServeA, -mostPoints, mostPoints},
    {MatchKey::trackServeB, -mostPoints, mostPoints},
    {MatchKey::ownTeamA, 0, 3},
    {MatchKey::ownTeamB, 0, 3},
    {MatchKey::serve, 0, 2},
    {MatchKey::Originalserve, 0, 2},
    {MatchKey::toss, 0, 2},
    {MatchKey::choiceSelected, 0, 3},
    {MatchKey::rotation, 0, 1},
    {MatchKey::changingSet, 0, 1},
    {MatchKey::donePointSelection, 0, 1},
    {MatchKey::timeOutTeam11, 0, 1},
    {MatchKey::timeOutTeam12, 0, 1},
    {MatchKey::timeOutTeam21, 0, 1},
    {MatchKey::timeOutTeam22, 0, 1},
};

struct FactRange
{
    const QString &fact;
    double lowest;
    double highest;
};

// The facts every event carries.
const FactRange factRanges[] = {
    {EventFact::set, 1, 5},
    {EventFact::scoreA, -mostPoints, mostPoints},
    {EventFact::scoreB, -mostPoints, mostPoints},
    {EventFact::serve, 0, 2},
    {EventFact::clock, 0, longestTime},
};

// A value that is there, as a number inside the range; a missing one reads as the store's
// default and is no damage.
bool isWithin(const QVariantMap &values, const QString &name, double lowest, double highest)
{
    const auto found = values.find(name);
    if (found == values.end())
        return true;
    bool isNumber = false;
    const double value = found->toDouble(&isNumber);
    return isNumber && std::isfinite(value) && value >= lowest && value <= highest;
}

QString keysDamage(const QVariantMap &keys)
{
    for (const IntRange &range : keyRanges) {
        if (!isWithin(keys, range.key.name(), range.lowest, range.highest))
            return QStringLiteral("its key %1 holds %2")
                .arg(range.key.name(), keys.value(range.key.name()).toString());
    }
    const int sets = keys.value(MatchKey::Set.name(), 1).toInt();
    if (sets % 2 == 0)
        return QStringLiteral("it is a match of %1 sets").arg(sets);
    if (keys.value(MatchKey::CurrentSet.name(), 1).toInt() > sets)
        return QStringLiteral("its set in play is past its last set");
    return {};
}

QString screenDamage(const QVariantMap &screen)
{
    for (const QString *name : {&Picture::clock, &Picture::timeoutLeft}) {
        if (!isWithin(screen, *name, 0, longestTime))
            return QStringLiteral("its picture's %1 holds %2")
                .arg(*name, screen.value(*name).toString());
    }
    return {};
}

QString eventsDamage(const std::vector<JournalEntry> &events)
{
    int previous = 0;
    for (const JournalEntry &event : events) {
        if (event.seq <= previous)
            return QStringLiteral("its events are out of order at %1").arg(event.seq);
        previous = event.seq;
        for (const FactRange &range : factRanges) {
            if (!isWithin(event.body, range.fact, range.lowest, range.highest))
                return QStringLiteral("its event %1 (%2) holds %3 as its %4")
                    .arg(QString::number(event.seq), event.kind,
                         event.body.value(range.fact).toString(), range.fact);
        }
    }
    return {};
}

} // namespace

namespace StoredMatch {

QString damageOf(const QVariantMap &keys, const QVariantMap &screen,
                 const std::vector<JournalEntry> &events)
{
    for (const QString &damage : {keysDamage(keys), screenDamage(screen)}) {
        if (!damage.isEmpty())
            return damage;
    }
    return eventsDamage(events);
}

} // namespace StoredMatch
