#include "scoresheet/ScoresheetFormPdf.h"

#include "match/MatchDetails.h"
#include "match/MatchEvents.h"
#include "match/Signatures.h"
#include "scoresheet/Scoresheet.h"
#include "scoresheet/WellFormedText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

namespace {

constexpr double pageWidthMm = 297;
constexpr double pageHeightMm = 210;
constexpr double marginMm = 8;
constexpr double setHeightMm = 60;
constexpr int setsPerPage = 3;
constexpr int positions = 6;
constexpr int pointsPerColumn = 12;
constexpr int formPoints = 48; // the form's columns of points; a longer set adds columns
const std::array<QString, positions> roman{"I", "II", "III", "IV", "V", "VI"};

constexpr double smallestPoints = 4.5; // the least a text shrinks to before it is elided
constexpr double smallestLineMm = 2.2; // a line of it, with its leading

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

// The set's starting line-up of a team: the match's for the first set, a line-up correction made
// before the set's first rally for any set; empty entries when the journal holds none.
QStringList startingLineup(const Scoresheet &sheet, const SheetSet &set, Team team)
{
    QStringList lineup = set.number == 1 ? sheet.team(team).lineup : QStringList();
    for (const SheetCorrection &correction : set.corrections) {
        if (correction.scoreA == 0 && correction.scoreB == 0)
            lineup = team == Team::A ? correction.lineupA : correction.lineupB;
    }
    while (lineup.size() < positions)
        lineup.append(QString());
    return lineup.mid(0, positions);
}

struct TeamColumns
{
    std::array<QStringList, positions> substitutes; // "in (score)" at each change, in order
    std::array<QStringList, positions> rounds;      // the team's score when each server lost
    QStringList timeouts;
    std::vector<int> timeoutPoints; // the team's own score at each timeout
    std::vector<int> penaltyPoints; // the team's points that penalties gave it
    int substitutions = 0;
};

} // namespace

std::array<QStringList, positions> serviceRounds(const SheetSet &set, Team team)
{
    std::array<QStringList, positions> rounds;
    if (set.rallies.empty())
        return rounds;
    int turn = 0;
    if (set.rallies.front().server != team) {
        rounds[0].append(QStringLiteral("X"));
        turn = 1;
    }
    for (const SheetRally &rally : set.rallies) {
        if (rally.server == team && rally.scorer != team) {
            rounds[static_cast<std::size_t>(turn % positions)].append(
                QString::number(ownScore(team, rally.scoreA, rally.scoreB)));
            ++turn;
        }
    }
    const SheetRally &last = set.rallies.back();
    if (set.winner && last.scorer == team)
        rounds[static_cast<std::size_t>(turn % positions)].append(
            QStringLiteral("(%1)").arg(ownScore(team, last.scoreA, last.scoreB)));
    return rounds;
}

namespace {

TeamColumns columnsOf(const Scoresheet &sheet, const SheetSet &set, Team team)
{
    TeamColumns columns;
    columns.rounds = serviceRounds(set, team);
    QStringList onCourt = startingLineup(sheet, set, team);
    for (const SheetDecision &decision : set.decisions) {
        if (decision.kind != MatchEvent::substitution || decision.team != team)
            continue;
        ++columns.substitutions;
        const QString out = decision.facts.value(EventFact::playerOut).toString();
        const QString in = decision.facts.value(EventFact::playerIn).toString();
        const qsizetype at = onCourt.indexOf(out);
        if (at < 0)
            continue; // a player the line-up never held: the decision's line in the remarks says it
        columns.substitutes[static_cast<std::size_t>(at)].append(
            QStringLiteral("%1 %2").arg(in, teamScore(team, decision.scoreA, decision.scoreB)));
        onCourt[at] = in;
    }
    for (const SheetRally &rally : set.rallies) {
        if (rally.penalty && rally.scorer == team)
            columns.penaltyPoints.push_back(ownScore(team, rally.scoreA, rally.scoreB));
    }
    for (const SheetTimeout &timeout : set.timeouts) {
        if (timeout.team != team)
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

class FormPainter
{
public:
    FormPainter(QPdfWriter &writer, QPainter &painter, const Scoresheet &sheet)
        : writer_(writer), painter_(painter), sheet_(sheet),
          scale_(painter.viewport().width() / (pageWidthMm - 2 * marginMm))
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
        header();
        sanctions(0, 16, 88);
        results(92, 16, 189);
        approval(0, 104, 140);
        remarks(144, 104, 137);
    }

private:
    QRectF mm(double x, double y, double width, double height) const
    {
        return {x * scale_, y * scale_, width * scale_, height * scale_};
    }

    void font(double points, bool bold = false)
    {
        QFont face(QStringLiteral("Roboto"));
        face.setPointSizeF(points);
        face.setBold(bold);
        painter_.setFont(face);
    }

    void box(double x, double y, double width, double height)
    {
        painter_.drawRect(mm(x, y, width, height));
    }

    // A text drawn inside its box and nowhere else: on one line at the largest size up to
    // `points` that fits, else wrapped, else elided at the smallest size.
    void text(double x, double y, double width, double height, const QString &line,
              double points = 8, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
              bool bold = false)
    {
        const QRectF area = mm(x, y, width, height).adjusted(scale_ * 0.6, 0, -scale_ * 0.6, 0);
        const QString shown = oneLine(line);
        for (double size = points; size >= smallestPoints; size -= 0.5) {
            font(size, bold);
            if (painter_.fontMetrics().horizontalAdvance(shown) <= area.width() &&
                painter_.fontMetrics().height() <= area.height()) {
                painter_.drawText(area, static_cast<int>(align | Qt::TextSingleLine), shown);
                return;
            }
        }
        for (double size = points; size >= smallestPoints; size -= 0.5) {
            font(size, bold);
            const QRectF needed =
                painter_.boundingRect(area, static_cast<int>(align | Qt::TextWordWrap), shown);
            if (needed.height() <= area.height() && needed.width() <= area.width()) {
                painter_.drawText(area, static_cast<int>(align | Qt::TextWordWrap), shown);
                return;
            }
        }
        font(smallestPoints, bold);
        painter_.drawText(area, static_cast<int>(align | Qt::TextSingleLine),
                          painter_.fontMetrics().elidedText(shown, Qt::ElideRight,
                                                            static_cast<int>(area.width())));
    }

    // Lines of text, one under the other, inside the box; the font shrinks until they all fit.
    void lines(double x, double y, double width, double height, const QStringList &texts,
               double points = 6)
    {
        if (texts.isEmpty())
            return;
        const double each = std::min(height / static_cast<double>(texts.size()), points * 0.45);
        // Too many for a line each (a long set's service rounds): one paragraph, wrapped.
        if (each < smallestLineMm) {
            text(x, y, width, height, texts.join(u' '), points, Qt::AlignLeft | Qt::AlignTop);
            return;
        }
        for (qsizetype line = 0; line < texts.size(); ++line)
            text(x, y + each * static_cast<double>(line), width, each, texts[line], points);
    }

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
        for (const SheetDecision &decision : set.decisions)
            if (decision.kind == MatchEvent::technicalTimeout)
                technical.append(QStringLiteral("%1:%2").arg(decision.scoreA).arg(decision.scoreB));
        if (!technical.isEmpty())
            text(190, top, width - 190, 5,
                 QCoreApplication::translate("Scoresheet", "Technical timeouts ") +
                     technical.join(QStringLiteral("  ")),
                 7, Qt::AlignRight | Qt::AlignVCenter);
        const double half = width / 2;
        teamBlock(set, Team::A, 0, top + 5, half - 1);
        teamBlock(set, Team::B, half + 1, top + 5, half - 1);
    }

    void teamBlock(const SheetSet &set, Team team, double left, double top, double width)
    {
        const TeamColumns columns = columnsOf(sheet_, set, team);
        const QStringList lineup = startingLineup(sheet_, set, team);
        constexpr double column = 11.5;
        const double grid = column * positions;
        text(left, top, grid, 4, teamLetter(team) + QStringLiteral("  ") + sheet_.team(team).name,
             7, Qt::AlignLeft | Qt::AlignVCenter, true);
        const double rowsTop = top + 4.5;
        for (int at = 0; at < positions; ++at) {
            const double x = left + column * at;
            const auto slot = static_cast<std::size_t>(at);
            box(x, rowsTop, column, 4);
            text(x, rowsTop, column, 4, roman[slot], 7, Qt::AlignCenter, true);
            box(x, rowsTop + 4, column, 6);
            text(x, rowsTop + 4, column, 6, lineup[at], 9, Qt::AlignCenter, true);
            box(x, rowsTop + 10, column, 9);
            lines(x, rowsTop + 10.3, column, 8.4, columns.substitutes[slot], 6);
            box(x, rowsTop + 19, column, 26);
            lines(x, rowsTop + 19.3, column, 25.4, columns.rounds[slot], 6);
        }
        text(left, rowsTop + 45.5, grid, 4,
             QCoreApplication::translate("Scoresheet", "T ", "timeouts") +
                 columns.timeouts.join(QStringLiteral("  ")),
             6);
        pointsGrid(set, team, columns, left + grid + 1.5, rowsTop, width - grid - 1.5);
    }

    // The points 1 to 48 (more for a longer set) in columns of 12, each scored struck through, a
    // T beside the team's score at each of its timeouts and a P beside a penalty's point.
    void pointsGrid(const SheetSet &set, Team team, const TeamColumns &columns, double left,
                    double top, double width)
    {
        const int scored = team == Team::A ? set.scoreA : set.scoreB;
        const int shown = std::max(formPoints, (scored + pointsPerColumn - 1) / pointsPerColumn *
                                                   pointsPerColumn);
        const int columnsShown = shown / pointsPerColumn;
        const double columnWidth = std::min(9.0, width / columnsShown);
        constexpr double rowHeight = 4.2;
        for (int point = 1; point <= shown; ++point) {
            const double x = left + columnWidth * ((point - 1) / pointsPerColumn);
            const double y = top + rowHeight * ((point - 1) % pointsPerColumn);
            const QRectF cell = mm(x, y, columnWidth * 0.62, rowHeight);
            text(x, y, columnWidth * 0.62, rowHeight, QString::number(point), 6.5, Qt::AlignCenter);
            if (point <= scored) {
                painter_.setPen(QPen(Qt::black, scale_ * 0.25));
                painter_.drawLine(cell.bottomLeft(), cell.topRight());
                painter_.setPen(QPen(Qt::black, 0));
            }
            const auto marked = [point](const std::vector<int> &points) {
                return std::find(points.begin(), points.end(), point) != points.end();
            };
            const QString mark =
                QString(marked(columns.timeoutPoints)
                            ? QCoreApplication::translate("Scoresheet", "T", "timeouts")
                            : "") +
                (marked(columns.penaltyPoints)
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

    void results(double left, double top, double width)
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
    QPainter &painter_;
    const Scoresheet &sheet_;
    double scale_; // device units a millimetre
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
