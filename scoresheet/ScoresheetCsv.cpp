#include "scoresheet/ScoresheetCsv.h"

#include "match/MatchDetails.h"
#include "scoresheet/Scoresheet.h"
#include "scoresheet/WellFormedText.h"
#include "teams/RosterRules.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

bool looksLikeFormula(const QString &text)
{
    static const QString leaders = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && leaders.contains(text.front());
}

QString csvRow(const QStringList &cells)
{
    QStringList written;
    for (const QString &cell : cells)
        written.append(csvCell(cell));
    return written.join(u',') + QStringLiteral("\r\n");
}

// The header of a table of what happened beside the rallies; `kind` names its numbering column.
QString happeningsHeader(const Scoresheet &sheet, const QString &kind)
{
    return QStringLiteral("\r\n") +
           csvRow({QCoreApplication::translate("Scoresheet", "match"),
                   QCoreApplication::translate("Scoresheet", "set"), kind,
                   QCoreApplication::translate("Scoresheet", "team"), sheet.teams[0].name,
                   sheet.teams[1].name, QCoreApplication::translate("Scoresheet", "what"),
                   QCoreApplication::translate("Scoresheet", "clock"),
                   QCoreApplication::translate("Scoresheet", "time")});
}

// The officials' decisions after the rallies, as a table of their own under a header of its own,
// apart by an empty row; a match without any has none.
QString decisionRows(const Scoresheet &sheet)
{
    QString text;
    const QString match = QString::number(sheet.match);
    for (const SheetSet &set : sheet.sets) {
        int number = 0;
        for (const SheetDecision &decision : set.decisions) {
            if (text.isEmpty())
                text =
                    happeningsHeader(sheet, QCoreApplication::translate("Scoresheet", "decision"));
            text += csvRow({match, QString::number(set.number), QString::number(++number),
                            decision.team ? sheet.team(*decision.team).name : QString(),
                            QString::number(decision.scoreA), QString::number(decision.scoreB),
                            decisionText(withPlayersNamed(sheet, decision)),
                            QString::number(decision.clock, 'f', 1), decision.time});
        }
    }
    return text;
}

// Each saved team's roster the match was set up with, as a table of its own after the decisions;
// a match of names typed by hand has none.
QString rosterRows(const Scoresheet &sheet)
{
    QString text;
    for (const TeamFigures &team : sheet.teams) {
        if (!team.roster)
            continue;
        if (text.isEmpty())
            text = QStringLiteral("\r\n") +
                   csvRow({QCoreApplication::translate("Scoresheet", "team"),
                           QCoreApplication::translate("Scoresheet", "number"),
                           QCoreApplication::translate("Scoresheet", "name"),
                           QCoreApplication::translate("Scoresheet", "captain"),
                           QCoreApplication::translate("Scoresheet", "libero")});
        for (const Player &player : team.roster->players)
            text += csvRow({team.name, QString::number(player.number), player.name,
                            player.captain ? QStringLiteral("C") : QString(),
                            player.libero ? QStringLiteral("L") : QString()});
        for (const StaffMember &member : team.roster->staff)
            text += csvRow({team.name, RosterRules::roleName(member.role), member.name});
    }
    return text;
}

// The match's details, a row each in MatchDetails' order, as a table of its own at the end; a
// match without details has none.
QString detailRows(const Scoresheet &sheet)
{
    if (sheet.details.isEmpty())
        return {};
    QString text =
        QStringLiteral("\r\n") + csvRow({QStringLiteral("detail"), QStringLiteral("text")});
    for (const QString &field : MatchDetails::fields) {
        if (sheet.details.contains(field))
            text += csvRow({field, sheet.details.value(field)});
    }
    return text;
}

struct EventRow
{
    std::optional<Team> team;
    int scoreA = 0;
    int scoreB = 0;
    QString what;
    double clock = 0;
    QString time;
};

// A set's timeouts, line-up corrections and points taken back, by the time they happened.
std::vector<EventRow> eventsOf(const SheetSet &set)
{
    std::vector<EventRow> events;
    for (const SheetTimeout &timeout : set.timeouts)
        events.push_back(
            {timeout.team, timeout.scoreA, timeout.scoreB,
             QCoreApplication::translate("Scoresheet", "Timeout %1").arg(timeout.number),
             timeout.clock, timeout.time});
    for (const SheetCorrection &correction : set.corrections)
        events.push_back({std::nullopt, correction.scoreA, correction.scoreB,
                          QCoreApplication::translate("Scoresheet", "Line-ups corrected: %1 / %2")
                              .arg(correction.lineupA.join(u' '), correction.lineupB.join(u' ')),
                          correction.clock, correction.time});
    for (const SheetRally &rally : set.played) {
        if (rally.takenBack)
            events.push_back(
                {rally.scorer, rally.takenBack->scoreA, rally.takenBack->scoreB,
                 QCoreApplication::translate("Scoresheet", "Point %1:%2 (scored %3) taken back")
                     .arg(rally.scoreA)
                     .arg(rally.scoreB)
                     .arg(clockText(rally.time, QStringLiteral("HH:mm:ss"))),
                 rally.takenBack->clock, rally.takenBack->time});
    }
    std::stable_sort(events.begin(), events.end(), [](const EventRow &one, const EventRow &other) {
        return one.time < other.time;
    });
    return events;
}

// The timeouts, corrections and points taken back, as a third table after the decisions.
QString eventRows(const Scoresheet &sheet)
{
    QString text;
    const QString match = QString::number(sheet.match);
    for (const SheetSet &set : sheet.sets) {
        int number = 0;
        for (const EventRow &event : eventsOf(set)) {
            if (text.isEmpty())
                text = happeningsHeader(sheet, QCoreApplication::translate("Scoresheet", "event"));
            text += csvRow({match, QString::number(set.number), QString::number(++number),
                            event.team ? sheet.team(*event.team).name : QString(),
                            QString::number(event.scoreA), QString::number(event.scoreB),
                            event.what, QString::number(event.clock, 'f', 1), event.time});
        }
    }
    return text;
}

} // namespace

QString csvCell(const QString &text)
{
    QString cell = wellFormed(looksLikeFormula(text) ? QStringLiteral("'") + text : text);
    if (cell.contains(u'"') || cell.contains(u',') || cell.contains(u'\n') || cell.contains(u'\r'))
        cell = u'"' + cell.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return cell;
}

QByteArray scoresheetCsv(const Scoresheet &sheet)
{
    QString text = QChar(0xFEFF) +
                   csvRow({QCoreApplication::translate("Scoresheet", "match"),
                           QCoreApplication::translate("Scoresheet", "set"),
                           QCoreApplication::translate("Scoresheet", "rally"),
                           QCoreApplication::translate("Scoresheet", "scorer"), sheet.teams[0].name,
                           sheet.teams[1].name, QCoreApplication::translate("Scoresheet", "server"),
                           QCoreApplication::translate("Scoresheet", "clock"),
                           QCoreApplication::translate("Scoresheet", "time")});
    const QString match = QString::number(sheet.match);
    for (const SheetSet &set : sheet.sets) {
        int number = 0;
        for (const SheetRally &rally : set.rallies) {
            text += csvRow({match, QString::number(set.number), QString::number(++number),
                            sheet.team(rally.scorer).name, QString::number(rally.scoreA),
                            QString::number(rally.scoreB), sheet.team(rally.server).name,
                            QString::number(rally.clock, 'f', 1), rally.time});
        }
    }
    return (text + decisionRows(sheet) + eventRows(sheet) + rosterRows(sheet) + detailRows(sheet))
        .toUtf8();
}
