#include "scoresheet/ScoresheetCsv.h"

#include "scoresheet/Scoresheet.h"
#include "scoresheet/WellFormedText.h"
#include "teams/RosterRules.h"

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
                text = QStringLiteral("\r\n") +
                       csvRow({QStringLiteral("match"), QStringLiteral("set"),
                               QStringLiteral("decision"), QStringLiteral("team"),
                               sheet.teams[0].name, sheet.teams[1].name, QStringLiteral("what"),
                               QStringLiteral("clock"), QStringLiteral("time")});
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
                   csvRow({QStringLiteral("team"), QStringLiteral("number"), QStringLiteral("name"),
                           QStringLiteral("captain"), QStringLiteral("libero")});
        for (const Player &player : team.roster->players)
            text += csvRow({team.name, QString::number(player.number), player.name,
                            player.captain ? QStringLiteral("C") : QString(),
                            player.libero ? QStringLiteral("L") : QString()});
        for (const StaffMember &member : team.roster->staff)
            text += csvRow({team.name, RosterRules::roleName(member.role), member.name});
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
    QString text =
        QChar(0xFEFF) +
        csvRow({QStringLiteral("match"), QStringLiteral("set"), QStringLiteral("rally"),
                QStringLiteral("scorer"), sheet.teams[0].name, sheet.teams[1].name,
                QStringLiteral("server"), QStringLiteral("clock"), QStringLiteral("time")});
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
    return (text + decisionRows(sheet) + rosterRows(sheet)).toUtf8();
}
