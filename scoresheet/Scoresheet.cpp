#include "scoresheet/Scoresheet.h"

#include "match/MatchEvents.h"
#include "teams/MatchRosters.h"

#include <QDateTime>

#include <algorithm>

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

// A set as its events build it: the rallies keep only who won them and when, so that a withdrawn
// rally leaves the scores and servers of the others to be counted afresh.
struct OpenSet
{
    SheetSet sheet;
    std::optional<Team> firstServer;
    std::vector<SheetRally> rallies;

    void withdrawLatestOf(Team team)
    {
        const auto latest =
            std::find_if(rallies.rbegin(), rallies.rend(),
                         [team](const SheetRally &rally) { return rally.scorer == team; });
        if (latest != rallies.rend())
            rallies.erase(std::next(latest).base());
    }

    SheetSet finish()
    {
        Team server = firstServer.value_or(Team::A);
        int scoreA = 0;
        int scoreB = 0;
        for (SheetRally &rally : rallies) {
            rally.server = server;
            (rally.scorer == Team::A ? scoreA : scoreB) += 1;
            rally.scoreA = scoreA;
            rally.scoreB = scoreB;
            server = rally.scorer;
        }
        sheet.scoreA = scoreA;
        sheet.scoreB = scoreB;
        sheet.rallies = std::move(rallies);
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
    const auto close = [&] {
        if (open)
            sheet.sets.push_back(open->finish());
        open.reset();
    };
    for (const JournalEntry &event : events) {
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
            sheet.teams[0].roster = rosterOf(body, 1);
            sheet.teams[1].roster = rosterOf(body, 2);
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
            open->rallies.push_back(rally);
        } else if (event.kind == MatchEvent::takeBack && body.value(EventFact::removed).toBool()) {
            open->withdrawLatestOf(teamIn(body));
        } else if (event.kind == MatchEvent::undo) {
            open->withdrawLatestOf(teamIn(body));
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
