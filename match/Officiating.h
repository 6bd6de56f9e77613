#pragma once

#include "platform/store/JournalEntry.h"
#include "state/Team.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// What the officials' decisions of the match in play leave standing, as the journal tells them:
// who came off for whom in the set, the libero on court, the players out of the set or the
// match, and the ends changed. Folded afresh from the events, as the set's rallies are, so that
// nothing of it is a match key.

// A starting player of the set who went off, and the substitute who came on in their place.
struct SubstitutionPair
{
    QString starter;
    QString substitute;
    bool starterBack = false; // the starter came back in place of the substitute
    bool operator==(const SubstitutionPair &) const = default;
};

struct LiberoOnCourt
{
    QString libero;
    QString replaced; // the back-row player off court while the libero plays
    bool operator==(const LiberoOnCourt &) const = default;
};

// A misconduct sanction of the match (not a delay), as the journal names it.
struct MisconductSanction
{
    QString member; // "player", "coach" or "team"
    QString player; // the player's entry, for a player
    QString sanction;
    bool operator==(const MisconductSanction &) const = default;
};

struct TeamOfficiating
{
    // The set in play.
    std::vector<SubstitutionPair> pairs;
    int substitutions = 0; // counted ones; exceptional substitutions are not
    QStringList outForSet; // expelled
    std::optional<LiberoOnCourt> libero;
    // Rallies completed since the set's latest libero exchange; none before the first.
    std::optional<int> ralliesSinceLiberoExchange;
    bool serving = false; // the team serves next, as the latest event tells
    // The whole match.
    QStringList outForMatch; // disqualified, or replaced by an exceptional substitution
    QStringList liberos;     // named so far
    int delays = 0;          // delay sanctions so far
    int improperRequests = 0;
    std::vector<MisconductSanction> misconduct; // the cards so far, in order
    QStringList disqualified;
    // Players out for the match already when the set in play began, so that its starting line-up
    // must do without them.
    QStringList outWhenSetBegan;

    const SubstitutionPair *pairWithStarter(const QString &player) const;
    const SubstitutionPair *pairWithSubstitute(const QString &player) const;
    bool isLibero(const QString &player) const { return liberos.contains(player); }
    // Out of the set or the match by a sanction or an exceptional substitution.
    bool isBarred(const QString &player) const;
    bool operator==(const TeamOfficiating &) const = default;
};

struct OfficiatingRecord
{
    std::array<TeamOfficiating, 2> teams;
    bool laterSet = false;           // the set in play followed another one
    bool setServed = false;          // a rally of the set in play was played
    bool endsChangedForSet = false;  // the ends changed since the set began
    bool endsChangedAtEight = false; // the deciding set's change at 8 was made
    int endsChangedAtPoints = 0;     // the points together at the set's latest change at points

    const TeamOfficiating &team(Team which) const { return teams[teamIndex(which)]; }
    bool operator==(const OfficiatingRecord &) const = default;
};

OfficiatingRecord officiatingOf(const std::vector<JournalEntry> &events);
// One event's part in it, for a fold that goes event by event.
void foldOfficiating(OfficiatingRecord &record, const JournalEntry &event);

// A player as a message names them: "number 7" for a shirt number, the entry itself otherwise,
// isolated so that a right-to-left name keeps the sentence's direction.
QString playerName(const QString &entry);
// The text with its first letter upper-cased, to open a sentence.
QString asSentenceStart(QString text);
// A sentence about one or two players: the pattern's %1 and %2 are their names as playerName
// gives them.
QString playerSentence(const QString &pattern, const QString &player);
QString playerSentence(const QString &pattern, const QString &player, const QString &other);
