#include "scoresheet/Scoresheet.h"

#include "match/MatchEvents.h"
#include "match/Sanctions.h"

#include <QDateTime>

#include <algorithm>
#include <utility>

namespace {

const QString lineupA = QStringLiteral("lineupA");
const QString lineupB = QStringLiteral("lineupB");

Team teamIn(const QVariantMap &body, const QString &fact = EventFact::team)
{
    return body.value(fact).toInt() == teamNumber(Team::B) ? Team::B : Team::A;
}

std::optional<Team> servingTeam(const QVariantMap &body)
{
    const int serve = body.value(EventFact::serve).toInt();
    if (serve == teamNumber(Team::A) || serve == teamNumber(Team::B))
        return static_cast<Team>(serve);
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

template <typename Event> Event scoredEvent(const QVariantMap &body)
{
    Event event;
    event.scoreA = body.value(EventFact::scoreA).toInt();
    event.scoreB = body.value(EventFact::scoreB).toInt();
    event.clock = body.value(EventFact::clock).toDouble();
    event.time = body.value(EventFact::time).toString();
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
            ++sheet.teams[static_cast<std::size_t>(teamNumber(*set.winner) - 1)].sets;
        sheet.durationSeconds += set.durationSeconds;
        int run = 0;
        for (const SheetRally &rally : set.rallies) {
            TeamFigures &scorer =
                sheet.teams[static_cast<std::size_t>(teamNumber(rally.scorer) - 1)];
            TeamFigures &receiver =
                sheet.teams[static_cast<std::size_t>(teamNumber(otherTeam(rally.server)) - 1)];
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
    std::optional<OpenSet> open;
    // The point a penalty gives is journaled right after the sanction.
    std::optional<Team> penaltyFor;
    const auto close = [&] {
        if (open)
            sheet.sets.push_back(open->finish());
        open.reset();
    };
    for (const JournalEntry &event : events) {
        const std::optional<Team> penaltyDue = std::exchange(penaltyFor, std::nullopt);
        const QVariantMap &body = event.body;
        const QString time = body.value(EventFact::time).toString();
        if (sheet.start.isEmpty())
            sheet.start = time;
        sheet.end = time;
        if (event.kind == MatchEvent::setup) {
            sheet.teams[0].name = body.value(QStringLiteral("team1")).toString();
            sheet.teams[1].name = body.value(QStringLiteral("team2")).toString();
            sheet.teams[0].lineup = body.value(lineupA).toStringList();
            sheet.teams[1].lineup = body.value(lineupB).toStringList();
            sheet.setsToPlay = body.value(QStringLiteral("sets")).toInt();
            sheet.points = body.value(QStringLiteral("points")).toInt();
            sheet.toss = body.value(QStringLiteral("toss")).toInt();
            sheet.choice = body.value(QStringLiteral("choice")).toInt();
        }
        if (event.kind == MatchEvent::setup || event.kind == MatchEvent::setStart) {
            close();
            open.emplace();
            open->sheet.number = body.value(EventFact::set).toInt();
            open->sheet.start = time;
            open->firstServer = servingTeam(body);
            continue;
        }
        if (event.kind == MatchEvent::nextSet) {
            close();
            continue;
        }
        if (!open)
            continue;
        if (event.kind == MatchEvent::servePick) {
            open->firstServer = servingTeam(body);
        } else if (event.kind == MatchEvent::point) {
            SheetRally rally = scoredEvent<SheetRally>(body);
            rally.scorer = teamIn(body);
            rally.penalty = penaltyDue == rally.scorer;
            open->score(rally);
        } else if (event.kind == MatchEvent::takeBack && body.value(EventFact::removed).toBool()) {
            open->withdrawLatestOf(teamIn(body), scoredEvent<SheetTakeBack>(body));
        } else if (event.kind == MatchEvent::undo) {
            open->withdrawLatestOf(teamIn(body), scoredEvent<SheetTakeBack>(body));
            open->sheet.winner.reset();
            open->sheet.end.clear();
            open->sheet.duration.clear();
            open->sheet.durationSeconds = 0;
        } else if (event.kind == MatchEvent::setEnd) {
            open->sheet.winner = teamIn(body);
            open->sheet.end = time;
            open->sheet.duration = body.value(QStringLiteral("duration")).toString();
            open->sheet.durationSeconds = durationSeconds(open->sheet.duration);
        } else if (event.kind == MatchEvent::timeout) {
            SheetTimeout timeout = scoredEvent<SheetTimeout>(body);
            timeout.team = teamIn(body);
            timeout.number = body.value(QStringLiteral("timeout")).toInt();
            open->sheet.timeouts.push_back(timeout);
        } else if (event.kind == MatchEvent::correction) {
            SheetCorrection correction = scoredEvent<SheetCorrection>(body);
            correction.lineupA = body.value(lineupA).toStringList();
            correction.lineupB = body.value(lineupB).toStringList();
            open->sheet.corrections.push_back(correction);
        } else if (std::optional<SheetDecision> decision = decisionOf(event)) {
            penaltyFor = penaltyPointWinner(*decision);
            open->sheet.decisions.push_back(std::move(*decision));
        }
    }
    close();
    countFigures(sheet);
    return sheet;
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
