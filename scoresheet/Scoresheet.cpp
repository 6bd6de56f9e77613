#include "scoresheet/Scoresheet.h"

#include "match/MatchDetails.h"
#include "match/MatchEvents.h"
#include "match/Sanctions.h"
#include "teams/MatchRosters.h"

#include <QDateTime>

#include <algorithm>
#include <utility>

namespace {

std::optional<Team> servingTeam(const EventStamp &stamp)
{
    if (stamp.serve == teamNumber(Team::A) || stamp.serve == teamNumber(Team::B))
        return static_cast<Team>(stamp.serve);
    return std::nullopt;
}

// A set as its events build it. Each rally keeps the score its event carried, the one on the
// board then, and is served by the winner of the latest rally standing at that moment; a take-back
// marks the team's latest standing rally and leaves the others as they were played.
struct OpenSet
{
    SheetSet sheet;
    std::optional<Team> firstServer;
    std::vector<SheetRally> played;
    std::vector<std::optional<std::size_t>> servedAfter; // each rally's latest standing one then
    std::vector<std::size_t> standing;

    void score(const SheetRally &rally)
    {
        servedAfter.push_back(standing.empty() ? std::nullopt
                                               : std::optional<std::size_t>(standing.back()));
        standing.push_back(played.size());
        played.push_back(rally);
    }

    // `after` is the score with the point already gone, as the withdrawing event carries it.
    void withdrawLatestOf(Team team, SheetTakeBack after)
    {
        const auto latest = std::find_if(standing.rbegin(), standing.rend(),
                                         [&](std::size_t at) { return played[at].scorer == team; });
        if (latest == standing.rend())
            return;
        (team == Team::A ? after.scoreA : after.scoreB) += 1;
        played[*latest].takenBack = std::move(after);
        standing.erase(std::next(latest).base());
    }

    SheetSet finish()
    {
        int scoreA = 0;
        int scoreB = 0;
        for (std::size_t at = 0; at < played.size(); ++at) {
            SheetRally &rally = played[at];
            rally.server =
                servedAfter[at] ? played[*servedAfter[at]].scorer : firstServer.value_or(Team::A);
            if (!rally.takenBack) {
                (rally.scorer == Team::A ? scoreA : scoreB) += 1;
                sheet.rallies.push_back(rally);
            }
        }
        sheet.scoreA = scoreA;
        sheet.scoreB = scoreB;
        sheet.played = std::move(played);
        return std::move(sheet);
    }
};

template <typename Event> Event scoredEvent(const EventStamp &stamp)
{
    Event event;
    event.scoreA = stamp.scoreA;
    event.scoreB = stamp.scoreB;
    event.clock = stamp.clock;
    event.time = stamp.time;
    return event;
}

std::optional<Team> penaltyPointWinner(const SheetDecision &decision)
{
    const std::optional<SanctionKind> sanction =
        sanctionKindNamed(decision.facts.value(QStringLiteral("sanction")).toString());
    if (decision.kind != MatchEvent::sanction || !sanction || !decision.team)
        return std::nullopt;
    return pointWinnerOf(*sanction, *decision.team);
}

void countFigures(Scoresheet &sheet)
{
    for (const SheetSet &set : sheet.sets) {
        if (set.winner)
            ++sheet.teams[teamIndex(*set.winner)].sets;
        sheet.durationSeconds += set.durationSeconds;
        int run = 0;
        for (const SheetRally &rally : set.rallies) {
            TeamFigures &scorer = sheet.teams[teamIndex(rally.scorer)];
            TeamFigures &receiver = sheet.teams[teamIndex(otherTeam(rally.server))];
            ++scorer.points;
            ++receiver.receptions;
            if (rally.scorer == rally.server) {
                scorer.longestServeRun = std::max(scorer.longestServeRun, ++run);
            } else {
                ++scorer.sideOuts;
                run = 0;
            }
        }
    }
}

} // namespace

Scoresheet scoresheetOf(const JournalMatch &match, const std::vector<JournalEntry> &events)
{
    Scoresheet sheet;
    sheet.match = match.id;
    sheet.state = match.state;
    sheet.events = events;
    sheet.details = MatchDetails::detailsOf(events);
    std::optional<OpenSet> open;
    // The point a penalty gives is journaled right after the sanction.
    std::optional<Team> penaltyFor;
    const auto close = [&] {
        if (open)
            sheet.sets.push_back(open->finish());
        open.reset();
    };
    for (const JournalEntry &entry : events) {
        // A detail or a signature is no moment of play: it moves neither the match's start nor
        // its end.
        if (entry.kind == MatchEvent::detail || entry.kind == MatchEvent::signature)
            continue;
        const std::optional<Team> penaltyDue = std::exchange(penaltyFor, std::nullopt);
        const EventStamp stamp = stampOf(entry.body);
        if (sheet.start.isEmpty())
            sheet.start = stamp.time;
        sheet.end = stamp.time;
        const std::optional<MatchEvent::Any> event = MatchEvent::eventOf(entry.kind, entry.body);
        if (!event) {
            // A decision this version cannot read still has its row, in its own words.
            if (std::optional<SheetDecision> decision = decisionOf(entry); decision && open)
                open->sheet.decisions.push_back(std::move(*decision));
            continue;
        }
        if (const auto *setup = std::get_if<MatchEvent::Setup>(&*event)) {
            sheet.teams[0].name = setup->team1;
            sheet.teams[1].name = setup->team2;
            sheet.teams[0].lineup = setup->lineupA;
            sheet.teams[1].lineup = setup->lineupB;
            sheet.teams[0].roster = rosterOf(setup->rosters, 1);
            sheet.teams[1].roster = rosterOf(setup->rosters, 2);
            sheet.setsToPlay = setup->sets;
            sheet.points = setup->points;
            sheet.rules = rulesOf(*setup);
            sheet.toss = setup->toss;
            sheet.choice = setup->choice;
        }
        if (std::holds_alternative<MatchEvent::Setup>(*event) ||
            std::holds_alternative<MatchEvent::SetStart>(*event)) {
            close();
            open.emplace();
            open->sheet.number = stamp.set;
            open->sheet.start = stamp.time;
            open->firstServer = servingTeam(stamp);
            continue;
        }
        if (std::holds_alternative<MatchEvent::NextSet>(*event)) {
            close();
            continue;
        }
        if (!open)
            continue;
        if (std::holds_alternative<MatchEvent::ServePick>(*event)) {
            open->firstServer = servingTeam(stamp);
        } else if (const auto *point = std::get_if<MatchEvent::Point>(&*event)) {
            SheetRally rally = scoredEvent<SheetRally>(stamp);
            rally.scorer = point->team;
            rally.penalty = penaltyDue == rally.scorer;
            open->score(rally);
        } else if (const auto *takeBack = std::get_if<MatchEvent::TakeBack>(&*event)) {
            if (takeBack->removed)
                open->withdrawLatestOf(takeBack->team, scoredEvent<SheetTakeBack>(stamp));
        } else if (const auto *undo = std::get_if<MatchEvent::Undo>(&*event)) {
            open->withdrawLatestOf(undo->team, scoredEvent<SheetTakeBack>(stamp));
            open->sheet.winner.reset();
            open->sheet.end.clear();
            open->sheet.duration.clear();
            open->sheet.durationSeconds = 0;
        } else if (const auto *setEnd = std::get_if<MatchEvent::SetEnd>(&*event)) {
            open->sheet.winner = setEnd->team;
            open->sheet.end = stamp.time;
            open->sheet.duration = setEnd->duration;
            open->sheet.durationSeconds = durationSeconds(open->sheet.duration);
        } else if (const auto *timeout = std::get_if<MatchEvent::Timeout>(&*event)) {
            SheetTimeout sheetTimeout = scoredEvent<SheetTimeout>(stamp);
            sheetTimeout.team = timeout->team;
            sheetTimeout.number = timeout->number;
            open->sheet.timeouts.push_back(sheetTimeout);
        } else if (const auto *correction = std::get_if<MatchEvent::Correction>(&*event)) {
            SheetCorrection sheetCorrection = scoredEvent<SheetCorrection>(stamp);
            sheetCorrection.lineupA = correction->lineupA;
            sheetCorrection.lineupB = correction->lineupB;
            open->sheet.corrections.push_back(sheetCorrection);
        } else if (std::optional<SheetDecision> decision = decisionOf(entry)) {
            penaltyFor = penaltyPointWinner(*decision);
            open->sheet.decisions.push_back(std::move(*decision));
        }
    }
    close();
    countFigures(sheet);
    return sheet;
}

QStringList namedEntries(const TeamFigures &team, const QStringList &entries)
{
    QStringList named;
    for (const QString &entry : entries)
        named.append(playerNamed(team.roster, entry));
    return named;
}

SheetDecision withPlayersNamed(const Scoresheet &sheet, SheetDecision decision)
{
    if (!decision.team)
        return decision;
    const TeamFigures &team = sheet.team(*decision.team);
    for (const QString &fact :
         {EventFact::playerOut, EventFact::playerIn, EventFact::libero, EventFact::player}) {
        if (decision.facts.contains(fact))
            decision.facts.insert(fact,
                                  playerNamed(team.roster, decision.facts.value(fact).toString()));
    }
    return decision;
}

int durationSeconds(const QString &duration)
{
    const QStringList parts = duration.split(u':');
    if (parts.size() != 3)
        return 0;
    int seconds = 0;
    for (const QString &part : parts) {
        bool isNumber = false;
        const int value = part.trimmed().toInt(&isNumber);
        if (!isNumber || value < 0 || value > 9999)
            return 0;
        seconds = seconds * 60 + value;
    }
    return seconds;
}

QString durationText(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString clockText(const QString &time, const QString &format)
{
    const QDateTime moment = QDateTime::fromString(time, Qt::ISODateWithMs);
    return moment.isValid() ? moment.toString(format) : QStringLiteral("–");
}
