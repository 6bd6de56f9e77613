#include "scoresheet/ScoresheetFormPdf.h"

#include "match/ChangeOfEnds.h"
#include "match/MatchDetails.h"
#include "match/MatchEvents.h"
#include "match/Signatures.h"
#include "platform/qr/QrSymbol.h"
#include "scoresheet/FormCanvas.h"
#include "scoresheet/FormTeamsPage.h"
#include "scoresheet/FormText.h"
#include "scoresheet/Scoresheet.h"
#include "scoresheet/WellFormedText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr double pageWidthMm = 297;
constexpr double pageHeightMm = 210;
constexpr double marginMm = 8;
constexpr double setHeightMm = 58; // three a page, inside the margins
constexpr int setsPerPage = 3;
constexpr int positions = 6;
constexpr int pointsPerColumn = 12;
constexpr int formPoints = 48; // the form's columns of points; a longer set adds columns
const std::array<QString, positions> roman{"I", "II", "III", "IV", "V", "VI"};

QString teamScore(Team team, int scoreA, int scoreB)
{
    return team == Team::A ? QStringLiteral("%1:%2").arg(scoreA).arg(scoreB)
                           : QStringLiteral("%1:%2").arg(scoreB).arg(scoreA);
}

int ownScore(Team team, int scoreA, int scoreB)
{
    return team == Team::A ? scoreA : scoreB;
}

QString teamLetter(Team team)
{
    return team == Team::A ? QStringLiteral("A") : QStringLiteral("B");
}

// The players a team has on court: six indoors, two on the beach.
int playersOf(const Scoresheet &sheet)
{
    return std::clamp(sheet.rules.players, 1, positions);
}

// The set's starting line-up of a team: the match's, as every set begins with it, unless a
// line-up correction was made before the set's first rally; empty entries when the journal holds
// none.
QStringList startingLineup(const Scoresheet &sheet, const SheetSet &set, Team team)
{
    QStringList lineup = sheet.team(team).lineup;
    for (const SheetCorrection &correction : set.corrections) {
        if (correction.scoreA == 0 && correction.scoreB == 0)
            lineup = team == Team::A ? correction.lineupA : correction.lineupB;
    }
    const int players = playersOf(sheet);
    while (lineup.size() < players)
        lineup.append(QString());
    return lineup.mid(0, players);
}

// A server's lost serve, or the receiving team's crossed-out first position, at its rally.
struct ServiceTurn
{
    std::size_t position = 0;
    QString entry;
    std::size_t rally = 0; // the rally that ended the turn
};

// The team's turns of service in the set, for `players` positions served in turn. The team that
// receives first turns once before its first serve, so its second position serves first; a
// rotating team crosses out its I for it.
std::vector<ServiceTurn> serviceTurns(const SheetSet &set, Team team, int players, bool rotates)
{
    std::vector<ServiceTurn> turns;
    if (set.rallies.empty())
        return turns;
    const auto count = static_cast<std::size_t>(players);
    std::size_t turn = 0;
    if (set.rallies.front().server != team) {
        if (rotates)
            turns.push_back({0, QStringLiteral("X"), 0});
        turn = 1;
    }
    for (std::size_t at = 0; at < set.rallies.size(); ++at) {
        const SheetRally &rally = set.rallies[at];
        if (rally.server == team && rally.scorer != team)
            turns.push_back(
                {turn++ % count, QString::number(ownScore(team, rally.scoreA, rally.scoreB)), at});
    }
    const SheetRally &last = set.rallies.back();
    if (set.winner && last.scorer == team)
        turns.push_back({turn % count,
                         QStringLiteral("(%1)").arg(ownScore(team, last.scoreA, last.scoreB)),
                         set.rallies.size() - 1});
    return turns;
}

// A change of ends called during a set; those between sets are no mark of one.
bool withinSet(const SheetDecision &change)
{
    return change.kind == MatchEvent::changeEnds &&
           change.facts.value(EventFact::reason).toString() != endsReasonName(EndsChange::AfterSet);
}

// A stretch of a set as one panel of the form shows it: the deciding set's panels before and
// after the change of ends; the whole set otherwise. The panel after the change starts its service
// rounds there but keeps the substitutions and timeouts from before, as the scorer copies them.
struct SetPart
{
    std::size_t fromRally = 0; // the service rounds ended by these rallies
    std::size_t toRally = std::numeric_limits<std::size_t>::max();
    double untilClock = std::numeric_limits<double>::infinity(); // substitutions and timeouts
    int struckUpTo = std::numeric_limits<int>::max();            // the team's points struck through

    bool holds(double clock) const { return clock < untilClock; }
};

struct TeamColumns
{
    std::array<QStringList, positions> substitutes; // "in (score)" at each change, in order
    std::array<QStringList, positions> rounds;      // the team's score when each server lost
    QStringList timeouts;
    std::vector<int> timeoutPoints;   // the team's own score at each timeout
    std::vector<int> penaltyPoints;   // the team's points that penalties gave it
    std::vector<int> technicalPoints; // the team's own score at each technical timeout
    std::vector<int> endsPoints;      // and at each change of ends
    int substitutions = 0;
};

} // namespace

std::array<QStringList, positions> serviceRounds(const SheetSet &set, Team team)
{
    std::array<QStringList, positions> rounds;
    for (const ServiceTurn &turn : serviceTurns(set, team, positions, true))
        rounds[turn.position].append(turn.entry);
    return rounds;
}

namespace {

TeamColumns columnsOf(const Scoresheet &sheet, const SheetSet &set, Team team,
                      const SetPart &part = {})
{
    TeamColumns columns;
    for (const ServiceTurn &turn : serviceTurns(set, team, playersOf(sheet), sheet.rules.rotates)) {
        if (turn.rally >= part.fromRally && turn.rally < part.toRally)
            columns.rounds[turn.position].append(turn.entry);
    }
    QStringList onCourt = startingLineup(sheet, set, team);
    for (const SheetDecision &decision : set.decisions) {
        const int own = ownScore(team, decision.scoreA, decision.scoreB);
        if (decision.kind == MatchEvent::technicalTimeout)
            columns.technicalPoints.push_back(own);
        if (withinSet(decision))
            columns.endsPoints.push_back(own);
        if (decision.kind != MatchEvent::substitution || decision.team != team)
            continue;
        ++columns.substitutions;
        const QString out = decision.facts.value(EventFact::playerOut).toString();
        const QString in = decision.facts.value(EventFact::playerIn).toString();
        const qsizetype at = onCourt.indexOf(out);
        if (at < 0)
            continue; // a player the line-up never held: the decision's line in the remarks says it
        if (part.holds(decision.clock))
            columns.substitutes[static_cast<std::size_t>(at)].append(
                QStringLiteral("%1 %2").arg(in, teamScore(team, decision.scoreA, decision.scoreB)));
        onCourt[at] = in;
    }
    for (const SheetRally &rally : set.rallies) {
        if (rally.penalty && rally.scorer == team)
            columns.penaltyPoints.push_back(ownScore(team, rally.scoreA, rally.scoreB));
    }
    for (const SheetTimeout &timeout : set.timeouts) {
        if (timeout.team != team || !part.holds(timeout.clock))
            continue;
        columns.timeouts.append(teamScore(team, timeout.scoreA, timeout.scoreB));
        columns.timeoutPoints.push_back(ownScore(team, timeout.scoreA, timeout.scoreB));
    }
    return columns;
}

QString sanctionEntry(const SheetDecision &decision)
{
    const QString member = decision.facts.value(EventFact::member).toString();
    if (member == QStringLiteral("coach"))
        return QStringLiteral("C");
    if (member == QStringLiteral("team"))
        return QStringLiteral("D");
    return decision.facts.value(EventFact::player).toString();
}

// The sanctions table's column of a sanction: W, P, E or D; a delay is marked in W or P.
int sanctionColumn(const QString &sanction)
{
    static const QStringList columns{QStringLiteral("warning"), QStringLiteral("penalty"),
                                     QStringLiteral("expulsion"),
                                     QStringLiteral("disqualification")};
    if (sanction == QStringLiteral("delayWarning"))
        return 0;
    if (sanction == QStringLiteral("delayPenalty"))
        return 1;
    return static_cast<int>(std::max<qsizetype>(0, columns.indexOf(sanction)));
}

class FormPainter : FormCanvas
{
public:
    FormPainter(QPdfWriter &writer, QPainter &painter, const Scoresheet &sheet)
        : FormCanvas(painter, painter.viewport().width() / (pageWidthMm - 2 * marginMm)),
          writer_(writer), sheet_(sheet)
    {
    }

    void paint()
    {
        painter_.setPen(QPen(Qt::black, 0));
        std::size_t set = 0;
        do {
            header();
            for (int slot = 0; slot < setsPerPage && set < sheet_.sets.size(); ++slot, ++set)
                setBlock(sheet_.sets[set], 16 + slot * (setHeightMm + 2));
            writer_.newPage();
        } while (set < sheet_.sets.size());
        if (hasFormTeamsPage(sheet_)) {
            header();
            paintFormTeamsPage(*this, sheet_, [this] {
                writer_.newPage();
                header();
            });
            writer_.newPage();
        }
        header();
        sanctions(0, 16, 88);
        seal(92, results(92, 16, 189) + 2, 102);
        approval(0, 104, 140);
        remarks(144, 104, 137);
    }

private:
    void header()
    {
        const double width = pageWidthMm - 2 * marginMm;
        text(0, 0, 60, 7, QCoreApplication::translate("Scoresheet", "SCORESHEET"), 14,
             Qt::AlignLeft | Qt::AlignVCenter, true);
        const QDateTime started = QDateTime::fromString(sheet_.start, Qt::ISODateWithMs);
        text(62, 0, 70, 7,
             QCoreApplication::translate("Scoresheet", "Date %1   Time %2")
                 .arg(started.isValid() ? started.toString(QStringLiteral("dd-MM-yyyy"))
                                        : QStringLiteral("–"),
                      clockText(sheet_.start, QStringLiteral("HH:mm"))),
             9);
        const QString format =
            QCoreApplication::translate("Scoresheet", "Best of %1 sets to %2 points   Match %3")
                .arg(sheet_.setsToPlay)
                .arg(sheet_.points)
                .arg(sheet_.match);
        // The match's details above the format, when it has any.
        const QString details = detailsLine();
        if (details.isEmpty()) {
            text(134, 0, width - 134, 7, format, 9, Qt::AlignRight | Qt::AlignVCenter);
        } else {
            text(134, 0, width - 134, 3.5, details, 7, Qt::AlignRight | Qt::AlignVCenter);
            text(134, 3.5, width - 134, 3.5, format, 7, Qt::AlignRight | Qt::AlignVCenter);
        }
        box(0, 8, width / 2 - 1, 7);
        box(width / 2 + 1, 8, width / 2 - 1, 7);
        text(0, 8, 8, 7, QStringLiteral("A"), 11, Qt::AlignCenter, true);
        text(8, 8, width / 2 - 9, 7, sheet_.teams[0].name, 10);
        text(width / 2 + 1, 8, 8, 7, QStringLiteral("B"), 11, Qt::AlignCenter, true);
        text(width / 2 + 9, 8, width / 2 - 9, 7, sheet_.teams[1].name, 10);
    }

    // Competition, place, phase, number, division, category and the scheduled time, as set.
    QString detailsLine() const
    {
        QStringList parts;
        for (const auto &[field, label] : {std::pair{"competition", ""},
                                           {"city", ""},
                                           {"country", ""},
                                           {"hall", ""},
                                           {"phase", ""},
                                           {"number", QT_TRANSLATE_NOOP("Scoresheet", "No. ")},
                                           {"division", ""},
                                           {"category", ""},
                                           {"date", QT_TRANSLATE_NOOP("Scoresheet", "Scheduled ")},
                                           {"time", ""}}) {
            const QString value = sheet_.details.value(QString::fromLatin1(field));
            if (!value.isEmpty())
                parts.append(
                    (*label ? QCoreApplication::translate("Scoresheet", label) : QString()) +
                    isolated(value));
        }
        return parts.join(QStringLiteral(" · "));
    }

    void setBlock(const SheetSet &set, double top)
    {
        const double width = pageWidthMm - 2 * marginMm;
        box(0, top, width, setHeightMm);
        text(0, top, 60, 5, QCoreApplication::translate("Scoresheet", "Set %1").arg(set.number), 9,
             Qt::AlignLeft | Qt::AlignVCenter, true);
        text(40, top, 150, 5,
             QCoreApplication::translate("Scoresheet",
                                         "Start %1   End %2   Duration %3   Score %4:%5")
                 .arg(clockText(set.start, QStringLiteral("HH:mm")),
                      clockText(set.end, QStringLiteral("HH:mm")),
                      durationText(set.durationSeconds))
                 .arg(set.scoreA)
                 .arg(set.scoreB),
             8);
        QStringList technical;
        QStringList ends;
        const SheetDecision *change = nullptr; // the first change of ends within the set
        for (const SheetDecision &decision : set.decisions) {
            const QString score = QStringLiteral("%1:%2").arg(decision.scoreA).arg(decision.scoreB);
            if (decision.kind == MatchEvent::technicalTimeout)
                technical.append(score);
            if (withinSet(decision)) {
                ends.append(score);
                change = change ? change : &decision;
            }
        }
        QStringList notes;
        if (!technical.isEmpty())
            notes.append(QCoreApplication::translate("Scoresheet", "Technical timeouts ") +
                         technical.join(QStringLiteral("  ")));
        if (!ends.isEmpty())
            notes.append(
                ScoresheetForm::tr("Ends changed at %1").arg(ends.join(QStringLiteral("  "))));
        if (!notes.isEmpty())
            text(190, top, width - 190, 5, notes.join(QStringLiteral("   ")), 7,
                 Qt::AlignRight | Qt::AlignVCenter);
        // The deciding set as the paper form has it: the team A, B, then A again after the
        // change of ends, its service rounds and points going on there.
        if (change && sheet_.rules.rotates && sheet_.rules.isDecidingSet(set.number)) {
            const auto before = static_cast<std::size_t>(change->scoreA + change->scoreB);
            const double third = (width - 4) / 3;
            teamBlock(set, Team::A, 0, top + 5, third, {0, before, change->clock, change->scoreA});
            teamBlock(set, Team::B, third + 2, top + 5, third);
            teamBlock(set, Team::A, 2 * third + 4, top + 5, third, {.fromRally = before},
                      ScoresheetForm::tr("after the change"));
            return;
        }
        const double half = width / 2;
        teamBlock(set, Team::A, 0, top + 5, half - 1);
        teamBlock(set, Team::B, half + 1, top + 5, half - 1);
    }

    // The roman numeral of a team's position in its service order: I to VI indoors; on the
    // beach the order runs across both teams, I and III for the team serving first, and II for
    // the receivers' second position, which serves first.
    QString orderOf(const SheetSet &set, Team team, int position) const
    {
        if (sheet_.rules.rotates || set.rallies.empty())
            return roman[static_cast<std::size_t>(position)];
        const bool first = set.rallies.front().server == team;
        const int players = playersOf(sheet_);
        const int turn = first ? position : (position + players - 1) % players;
        return roman[static_cast<std::size_t>(2 * turn + (first ? 0 : 1)) % positions];
    }

    void teamBlock(const SheetSet &set, Team team, double left, double top, double width,
                   const SetPart &part = {}, const QString &label = {})
    {
        const TeamColumns columns = columnsOf(sheet_, set, team, part);
        const QStringList lineup = startingLineup(sheet_, set, team);
        const int players = playersOf(sheet_);
        // Indoors six columns of 11.5 mm, narrower in the deciding set's thirds; on the beach
        // two wide ones, since a server's rounds are many.
        const double column = players == positions ? std::min(11.5, (width - 30) / positions)
                                                   : std::min(22.0, (width - 40) / players);
        const double grid = column * players;
        const QString name = sheet_.team(team).name;
        text(left, top, width, 4,
             teamLetter(team) + QStringLiteral("  ") +
                 (label.isEmpty() ? name : label + QStringLiteral(" · ") + name),
             7, Qt::AlignLeft | Qt::AlignVCenter, true);
        const double rowsTop = top + 4.5;
        // No substitutes on the beach: their row goes to the service rounds.
        const double substitutesHeight = sheet_.rules.substitutions > 0 ? 9 : 0;
        for (int at = 0; at < players; ++at) {
            const double x = left + column * at;
            const auto slot = static_cast<std::size_t>(at);
            box(x, rowsTop, column, 4);
            text(x, rowsTop, column, 4, orderOf(set, team, at), 7, Qt::AlignCenter, true);
            box(x, rowsTop + 4, column, 6);
            text(x, rowsTop + 4, column, 6, lineup[at], 9, Qt::AlignCenter, true);
            if (substitutesHeight > 0) {
                box(x, rowsTop + 10, column, substitutesHeight);
                lines(x, rowsTop + 10.3, column, substitutesHeight - 0.6, columns.substitutes[slot],
                      6);
            }
            const double roundsTop = rowsTop + 10 + substitutesHeight;
            box(x, roundsTop, column, 33 - substitutesHeight);
            lines(x, roundsTop + 0.3, column, 32.4 - substitutesHeight, columns.rounds[slot], 6);
        }
        text(left, rowsTop + 43.5, std::max(grid, 30.0), 4,
             QCoreApplication::translate("Scoresheet", "T ", "timeouts") +
                 columns.timeouts.join(QStringLiteral("  ")),
             6);
        pointsGrid(set, team, columns, part, left + grid + 1.5, rowsTop, width - grid - 1.5);
    }

    // The points 1 to 48 (more for a longer set, fewer in a narrow panel) in columns of 12, each
    // scored struck through, a T beside the team's score at each of its timeouts and a P beside a
    // penalty's point; a box around the score of a technical timeout and a thick line under the
    // score at a change of ends.
    void pointsGrid(const SheetSet &set, Team team, const TeamColumns &columns, const SetPart &part,
                    double left, double top, double width)
    {
        constexpr double widest = 9.0;
        const int scored = team == Team::A ? set.scoreA : set.scoreB;
        const int fitting = std::max(1, static_cast<int>(width / widest)) * pointsPerColumn;
        const int shown =
            std::max(std::min(formPoints, fitting),
                     (scored + pointsPerColumn - 1) / pointsPerColumn * pointsPerColumn);
        const int columnsShown = shown / pointsPerColumn;
        const double columnWidth = std::min(widest, width / columnsShown);
        constexpr double rowHeight = 4.0;
        const auto marked = [](const std::vector<int> &points, int point) {
            return std::find(points.begin(), points.end(), point) != points.end();
        };
        for (int point = 1; point <= shown; ++point) {
            const double x = left + columnWidth * ((point - 1) / pointsPerColumn);
            const double y = top + rowHeight * ((point - 1) % pointsPerColumn);
            const QRectF cell = mm(x, y, columnWidth * 0.62, rowHeight);
            text(x, y, columnWidth * 0.62, rowHeight, QString::number(point), 6.5, Qt::AlignCenter);
            if (point <= std::min(scored, part.struckUpTo)) {
                painter_.setPen(QPen(Qt::black, scale_ * 0.25));
                painter_.drawLine(cell.bottomLeft(), cell.topRight());
                painter_.setPen(QPen(Qt::black, 0));
            }
            if (marked(columns.technicalPoints, point))
                painter_.drawRect(
                    cell.adjusted(scale_ * 0.3, scale_ * 0.3, -scale_ * 0.3, -scale_ * 0.3));
            if (marked(columns.endsPoints, point)) {
                painter_.setPen(QPen(Qt::black, scale_ * 0.5));
                painter_.drawLine(cell.bottomLeft(), cell.bottomRight());
                painter_.setPen(QPen(Qt::black, 0));
            }
            const QString mark =
                QString(marked(columns.timeoutPoints, point)
                            ? QCoreApplication::translate("Scoresheet", "T", "timeouts")
                            : "") +
                (marked(columns.penaltyPoints, point)
                     ? QCoreApplication::translate("Scoresheet", "P", "penalty point")
                     : "");
            if (!mark.isEmpty())
                text(x + columnWidth * 0.62, y, columnWidth * 0.38, rowHeight, mark, 6,
                     Qt::AlignCenter, true);
        }
    }

    void sanctions(double left, double top, double width)
    {
        text(left, top, width, 5, QCoreApplication::translate("Scoresheet", "SANCTIONS"), 9,
             Qt::AlignLeft | Qt::AlignVCenter, true);
        const QStringList heads{
            QCoreApplication::translate("Scoresheet", "W", "sanctions: warning"),
            QCoreApplication::translate("Scoresheet", "P", "sanctions: penalty"),
            QCoreApplication::translate("Scoresheet", "E", "sanctions: expulsion"),
            QCoreApplication::translate("Scoresheet", "D", "sanctions: disqualification"),
            QCoreApplication::translate("Scoresheet", "A/B", "team A or B"),
            QCoreApplication::translate("Scoresheet", "Set", "of volleyball"),
            QCoreApplication::translate("Scoresheet", "Score")};
        const double column = width / static_cast<double>(heads.size());
        for (qsizetype at = 0; at < heads.size(); ++at) {
            box(left + column * static_cast<double>(at), top + 5, column, 4.5);
            text(left + column * static_cast<double>(at), top + 5, column, 4.5, heads[at], 7,
                 Qt::AlignCenter, true);
        }
        constexpr double row = 4.2;
        const int rows = static_cast<int>((80.0 - 10) / row);
        int line = 0;
        QStringList more;
        for (const SheetSet &set : sheet_.sets) {
            for (const SheetDecision &decision : set.decisions) {
                if (decision.kind != MatchEvent::sanction || !decision.team)
                    continue;
                const QString entry = sanctionEntry(decision);
                const QString score = teamScore(*decision.team, decision.scoreA, decision.scoreB);
                if (line >= rows) {
                    more.append(QCoreApplication::translate("Scoresheet", "%1 %2 set %3 %4")
                                    .arg(teamLetter(*decision.team), entry)
                                    .arg(set.number)
                                    .arg(score));
                    continue;
                }
                const double y = top + 9.5 + row * line++;
                const QStringList cells{QString(),
                                        QString(),
                                        QString(),
                                        QString(),
                                        teamLetter(*decision.team),
                                        QString::number(set.number),
                                        score};
                for (qsizetype at = 0; at < cells.size(); ++at) {
                    box(left + column * static_cast<double>(at), y, column, row);
                    const bool mark =
                        at == sanctionColumn(decision.facts.value(EventFact::sanction).toString());
                    text(left + column * static_cast<double>(at), y, column, row,
                         mark ? entry : cells[at], 7, Qt::AlignCenter);
                }
            }
        }
        if (!more.isEmpty())
            text(left, top + 9.5 + row * rows, width, row,
                 QCoreApplication::translate("Scoresheet", "More: ") +
                     more.join(QStringLiteral("; ")),
                 6);
    }

    // Returns where the table's last line ends.
    double results(double left, double top, double width)
    {
        text(left, top, width, 5, QCoreApplication::translate("Scoresheet", "RESULTS"), 9,
             Qt::AlignLeft | Qt::AlignVCenter, true);
        const QString timeouts = QCoreApplication::translate("Scoresheet", "T", "timeouts");
        const QString substitutions =
            QCoreApplication::translate("Scoresheet", "S", "substitutions");
        const QString won = QCoreApplication::translate("Scoresheet", "W", "sets won");
        const QString points = QCoreApplication::translate("Scoresheet", "P", "points");
        const QStringList heads{timeouts,
                                substitutions,
                                won,
                                points,
                                QCoreApplication::translate("Scoresheet", "Set", "of volleyball"),
                                QCoreApplication::translate("Scoresheet", "Duration"),
                                points,
                                won,
                                substitutions,
                                timeouts};
        const double column = width / static_cast<double>(heads.size());
        const auto row = [&](double y, const QStringList &cells, bool bold) {
            for (qsizetype at = 0; at < cells.size(); ++at) {
                box(left + column * static_cast<double>(at), y, column, 5);
                text(left + column * static_cast<double>(at), y, column, 5, cells[at], 8,
                     Qt::AlignCenter, bold);
            }
        };
        const double half = column * 4;
        text(left, top + 5, half, 5,
             teamLetter(Team::A) + QStringLiteral("  ") + sheet_.teams[0].name, 8, Qt::AlignCenter,
             true);
        text(left + column * 6, top + 5, half, 5,
             teamLetter(Team::B) + QStringLiteral("  ") + sheet_.teams[1].name, 8, Qt::AlignCenter,
             true);
        row(top + 10, heads, true);
        std::array<int, 8> totals{};
        double y = top + 15;
        for (const SheetSet &set : sheet_.sets) {
            const TeamColumns a = columnsOf(sheet_, set, Team::A);
            const TeamColumns b = columnsOf(sheet_, set, Team::B);
            const std::array<int, 8> figures{static_cast<int>(a.timeouts.size()),
                                             a.substitutions,
                                             set.winner == Team::A,
                                             set.scoreA,
                                             set.scoreB,
                                             set.winner == Team::B,
                                             b.substitutions,
                                             static_cast<int>(b.timeouts.size())};
            for (std::size_t at = 0; at < figures.size(); ++at)
                totals[at] += figures[at];
            QStringList cells;
            for (std::size_t at = 0; at < 4; ++at)
                cells.append(QString::number(figures[at]));
            cells.append(QString::number(set.number));
            cells.append(durationText(set.durationSeconds));
            for (std::size_t at = 4; at < figures.size(); ++at)
                cells.append(QString::number(figures[at]));
            row(y, cells, false);
            y += 5;
        }
        QStringList cells;
        for (std::size_t at = 0; at < 4; ++at)
            cells.append(QString::number(totals[at]));
        cells.append(QCoreApplication::translate("Scoresheet", "Total"));
        cells.append(durationText(sheet_.durationSeconds));
        for (std::size_t at = 4; at < totals.size(); ++at)
            cells.append(QString::number(totals[at]));
        row(y, cells, true);
        text(
            left, y + 6, width, 5,
            QCoreApplication::translate("Scoresheet", "Winner %1   %2:%3   Match start %4   end %5")
                .arg(
                    sheet_.teams[0].sets == sheet_.teams[1].sets
                        ? QStringLiteral("–")
                        : sheet_
                              .team(sheet_.teams[0].sets > sheet_.teams[1].sets ? Team::A : Team::B)
                              .name)
                .arg(std::max(sheet_.teams[0].sets, sheet_.teams[1].sets))
                .arg(std::min(sheet_.teams[0].sets, sheet_.teams[1].sets))
                .arg(clockText(sheet_.start, QStringLiteral("HH:mm")),
                     clockText(sheet_.end, QStringLiteral("HH:mm"))),
            8);
        return y + 11;
    }

    // The approval's seal, once the 1st referee has signed: the chain's last hash as a QR code
    // (black squares, drawn as vectors) and beside it as text, between `top` and `bottom`.
    void seal(double left, double top, double bottom)
    {
        QString hash;
        for (const MatchEvent::Signature &signature : Signatures::signaturesOf(sheet_.events))
            if (!signature.sealed.isEmpty())
                hash = signature.sealed;
        const QrSymbol symbol = QrSymbol::of(hash);
        const double side = std::min(27.0, bottom - top - 5);
        if (symbol.size() == 0 || side < 10)
            return;
        text(left, top, 60, 5, ScoresheetForm::tr("SEAL"), 9, Qt::AlignLeft | Qt::AlignVCenter,
             true);
        const int modules = symbol.size() + 2 * QrSymbol::quietZone;
        const double module = side / modules;
        for (int row = 0; row < symbol.size(); ++row) {
            for (int column = 0; column < symbol.size();) {
                int run = 0; // dark modules side by side make one rectangle
                while (symbol.isDark(row, column + run))
                    ++run;
                if (run > 0)
                    fill(left + module * (QrSymbol::quietZone + column),
                         top + 5 + module * (QrSymbol::quietZone + row), module * run, module);
                column += std::max(run, 1);
            }
        }
        QStringList printed{QStringLiteral("SHA-256")};
        for (qsizetype at = 0; at < hash.size(); at += 16)
            printed.append(hash.mid(at, 16));
        lines(left + side + 2, top + 5 + module * QrSymbol::quietZone, 40,
              side - 2 * module * QrSymbol::quietZone, printed, 8);
    }

    // Empty lines for the officials' names and signatures, and the captains' and coaches'.
    void approval(double left, double top, double width)
    {
        text(left, top, width, 5, QCoreApplication::translate("Scoresheet", "APPROVAL"), 9,
             Qt::AlignLeft | Qt::AlignVCenter, true);
        const QStringList roles{QCoreApplication::translate("Scoresheet", "1st referee"),
                                QCoreApplication::translate("Scoresheet", "2nd referee"),
                                QCoreApplication::translate("Scoresheet", "Scorer"),
                                QCoreApplication::translate("Scoresheet", "Assistant scorer"),
                                QCoreApplication::translate("Scoresheet", "Line judges"),
                                QCoreApplication::translate("Scoresheet", "Captain A"),
                                QCoreApplication::translate("Scoresheet", "Captain B"),
                                QCoreApplication::translate("Scoresheet", "Coach A"),
                                QCoreApplication::translate("Scoresheet", "Coach B")};
        const QStringList judges{sheet_.details.value(QStringLiteral("lineJudge1")),
                                 sheet_.details.value(QStringLiteral("lineJudge2")),
                                 sheet_.details.value(QStringLiteral("lineJudge3")),
                                 sheet_.details.value(QStringLiteral("lineJudge4"))};
        QStringList named;
        for (const QString &judge : judges)
            if (!judge.isEmpty())
                named.append(isolated(judge));
        // The officials' names as the details give them, on their lines.
        const QStringList names{isolated(sheet_.details.value(QStringLiteral("referee1"))),
                                isolated(sheet_.details.value(QStringLiteral("referee2"))),
                                isolated(sheet_.details.value(QStringLiteral("scorer"))),
                                isolated(sheet_.details.value(QStringLiteral("assistantScorer"))),
                                named.join(QStringLiteral(", "))};
        constexpr double row = 8.5;
        for (qsizetype at = 0; at < roles.size(); ++at) {
            const double y = top + 6 + row * static_cast<double>(at);
            text(left, y, 30, row, roles[at], 7);
            if (at < names.size() && !sheet_.details.isEmpty())
                text(left + 31, y + 1, width * 0.62 - 31, row - 2.8, names[at], 7);
            // The signatures given for the row's role; a captain's after the match on the right.
            const double signLeft = left + width * 0.66;
            const double signWidth = width * 0.34;
            const QStringList signers = signersOf(at);
            for (qsizetype signer = 0; signer < signers.size(); ++signer) {
                const double half = signers.size() > 1 ? signWidth / 2 : signWidth;
                if (const std::optional<MatchEvent::Signature> signature =
                        Signatures::signatureOf(sheet_.events, signers[signer]))
                    strokes(*signature, signLeft + half * static_cast<double>(signer), y + 0.5,
                            half, row - 2.2);
            }
            painter_.drawLine(mm(left + 31, y + row - 1.5, 0, 0).topLeft(),
                              mm(left + width * 0.62, y + row - 1.5, 0, 0).topLeft());
            painter_.drawLine(mm(left + width * 0.66, y + row - 1.5, 0, 0).topLeft(),
                              mm(left + width, y + row - 1.5, 0, 0).topLeft());
        }
        text(left + 31, top + 1, width * 0.3, 5, QCoreApplication::translate("Scoresheet", "Name"),
             6);
        text(left + width * 0.66, top + 1, width * 0.3, 5,
             QCoreApplication::translate("Scoresheet", "Signature"), 6);
    }

    // The roles that sign on the approval box's row.
    static QStringList signersOf(qsizetype row)
    {
        switch (row) {
        case 0:
            return {QStringLiteral("referee1")};
        case 1:
            return {QStringLiteral("referee2")};
        case 2:
            return {QStringLiteral("scorer")};
        case 5:
            return {QStringLiteral("captainA"), QStringLiteral("captainAAfter")};
        case 6:
            return {QStringLiteral("captainB"), QStringLiteral("captainBAfter")};
        case 7:
            return {QStringLiteral("coachA")};
        case 8:
            return {QStringLiteral("coachB")};
        default:
            return {};
        }
    }

    // A signature's strokes as drawn, scaled into the box with their shape kept.
    void strokes(const MatchEvent::Signature &signature, double x, double y, double width,
                 double height)
    {
        const double side = std::min(width / 2.5, height);
        for (const QVariant &stroke : signature.strokes) {
            const QVariantList points = stroke.toList();
            QPolygonF line;
            for (qsizetype at = 0; at + 1 < points.size(); at += 2)
                line.append(mm(x + std::clamp(points[at].toDouble(), 0.0, 1.0) * side * 2.5,
                               y + std::clamp(points[at + 1].toDouble(), 0.0, 1.0) * side, 0, 0)
                                .topLeft());
            painter_.drawPolyline(line);
        }
    }

    // What the scorer corrected and what the desk refused, as the form's remarks.
    void remarks(double left, double top, double width)
    {
        text(left, top, width, 5, QCoreApplication::translate("Scoresheet", "REMARKS"), 9,
             Qt::AlignLeft | Qt::AlignVCenter, true);
        QStringList notes;
        if (const QString remarks = sheet_.details.value(MatchDetails::remarks); !remarks.isEmpty())
            notes.append(remarks);
        for (const MatchEvent::Signature &signature : Signatures::signaturesOf(sheet_.events)) {
            if (signature.underProtest)
                notes.append(
                    QCoreApplication::translate("Scoresheet", "Captain %1 signed under protest")
                        .arg(signature.role.startsWith(QStringLiteral("captainA"))
                                 ? QStringLiteral("A")
                                 : QStringLiteral("B")));
            if (!signature.sealed.isEmpty())
                notes.append(
                    QCoreApplication::translate("Scoresheet", "Approved and sealed, SHA-256 %1")
                        .arg(signature.sealed));
        }
        for (const SheetSet &set : sheet_.sets) {
            for (const SheetRally &rally : set.played)
                if (rally.takenBack)
                    notes.append(
                        QCoreApplication::translate(
                            "Scoresheet", "Set %1: point %2:%3 of %4 taken back at %5:%6, %7")
                            .arg(set.number)
                            .arg(rally.scoreA)
                            .arg(rally.scoreB)
                            .arg(isolated(sheet_.team(rally.scorer).name))
                            .arg(rally.takenBack->scoreA)
                            .arg(rally.takenBack->scoreB)
                            .arg(clockText(rally.takenBack->time, QStringLiteral("HH:mm:ss"))));
            for (const SheetCorrection &correction : set.corrections)
                notes.append(QCoreApplication::translate(
                                 "Scoresheet", "Set %1: line-ups corrected at %2:%3: %4 / %5")
                                 .arg(set.number)
                                 .arg(correction.scoreA)
                                 .arg(correction.scoreB)
                                 .arg(isolatedEntries(correction.lineupA, QStringLiteral(" ")),
                                      isolatedEntries(correction.lineupB, QStringLiteral(" "))));
            for (const SheetDecision &decision : set.decisions)
                if (decision.kind == MatchEvent::improperRequest && decision.team)
                    notes.append(
                        QCoreApplication::translate("Scoresheet", "Set %1: %2 of %3 at %4")
                            .arg(set.number)
                            .arg(decisionText(decision), teamLetter(*decision.team),
                                 teamScore(*decision.team, decision.scoreA, decision.scoreB)));
        }
        box(left, top + 6, width, 84);
        constexpr double row = 3.4;
        constexpr int rows = 24;
        for (qsizetype at = 0; at < std::min<qsizetype>(notes.size(), rows); ++at) {
            const bool last = at == rows - 1 && notes.size() > rows;
            text(left + 1, top + 7 + row * static_cast<double>(at), width - 2, row,
                 last ? QCoreApplication::translate("Scoresheet", "… and %1 more: see the summary")
                            .arg(notes.size() - at)
                      : notes[at],
                 6.5);
        }
    }

    QPdfWriter &writer_;
    const Scoresheet &sheet_;
};

} // namespace

void paintScoresheetForm(QPdfWriter &writer, QPainter &painter, const Scoresheet &sheet)
{
    FormPainter(writer, painter, sheet).paint();
}

QPageLayout scoresheetFormLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
}
