#include "records/SheetBlocks.h"

#include "match/MatchEvents.h"
#include "scoresheet/Scoresheet.h"
#include "teams/MatchRosters.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace {

QVariantMap block(const char *kind, const QString &text)
{
    return {{QStringLiteral("kind"), QString::fromLatin1(kind)}, {QStringLiteral("text"), text}};
}

QString score(int scoreA, int scoreB)
{
    return QStringLiteral("%1 : %2").arg(scoreA).arg(scoreB);
}

// A match scored without line-ups keeps six empty entries.
bool hasEntries(const QStringList &lineup)
{
    return std::any_of(lineup.begin(), lineup.end(),
                       [](const QString &entry) { return !entry.isEmpty(); });
}

QString lineupText(const QStringList &lineup)
{
    return isolatedEntries(lineup, QStringLiteral(", "));
}

QVariantMap points(const SheetSet &set)
{
    QVariantList cells;
    for (const SheetRally &rally : set.rallies) {
        const bool byA = rally.scorer == Team::A;
        cells.append(
            QVariantMap{{QStringLiteral("a"), byA ? QString::number(rally.scoreA) : QString()},
                        {QStringLiteral("b"), byA ? QString() : QString::number(rally.scoreB)},
                        {QStringLiteral("server"), teamNumber(rally.server)},
                        {QStringLiteral("penalty"), rally.penalty}});
    }
    QVariantMap row = block("points", QString());
    row.insert(QStringLiteral("cells"), cells);
    return row;
}

void appendSet(QVariantList &blocks, const Scoresheet &sheet, const SheetSet &set)
{
    blocks.append(block("heading", QCoreApplication::translate("Scoresheet", "Set %1   %2")
                                       .arg(set.number)
                                       .arg(score(set.scoreA, set.scoreB))));
    blocks.append(
        block("line", QCoreApplication::translate("Scoresheet", "Start %1   End %2   Duration %3")
                          .arg(clockText(set.start, QStringLiteral("HH:mm:ss")),
                               clockText(set.end, QStringLiteral("HH:mm:ss")),
                               durationText(set.durationSeconds))));
    for (const TeamFigures &team : sheet.teams) {
        if (hasEntries(team.lineup))
            blocks.append(block("line", QCoreApplication::translate("Scoresheet", "Line-up %1: %2")
                                            .arg(isolated(team.name),
                                                 lineupText(namedEntries(team, team.lineup)))));
    }
    blocks.append(points(set));
    for (const SheetRally &rally : set.played) {
        if (rally.takenBack)
            blocks.append(block(
                "line",
                QCoreApplication::translate("Scoresheet", "Point %1 of %2 taken back at %3, %4")
                    .arg(score(rally.scoreA, rally.scoreB), isolated(sheet.team(rally.scorer).name),
                         score(rally.takenBack->scoreA, rally.takenBack->scoreB),
                         clockText(rally.takenBack->time, QStringLiteral("HH:mm:ss")))));
    }
    for (const SheetTimeout &timeout : set.timeouts)
        blocks.append(
            block("line", QCoreApplication::translate("Scoresheet", "Timeout %1 of %2 at %3")
                              .arg(timeout.number)
                              .arg(isolated(sheet.team(timeout.team).name),
                                   score(timeout.scoreA, timeout.scoreB))));
    for (const SheetCorrection &correction : set.corrections)
        blocks.append(block(
            "line", QCoreApplication::translate("Scoresheet", "Line-ups corrected at %1: %2 / %3")
                        .arg(score(correction.scoreA, correction.scoreB),
                             lineupText(namedEntries(sheet.teams[0], correction.lineupA)),
                             lineupText(namedEntries(sheet.teams[1], correction.lineupB)))));
    for (const SheetDecision &decision : set.decisions) {
        if (decision.kind == MatchEvent::improperRequest && decision.team)
            blocks.append(block("line", QCoreApplication::translate("Scoresheet", "%1 of %2 at %3")
                                            .arg(decisionText(decision),
                                                 isolated(sheet.team(*decision.team).name),
                                                 score(decision.scoreA, decision.scoreB))));
    }
}

void appendFigures(QVariantList &blocks, const Scoresheet &sheet)
{
    const TeamFigures &a = sheet.teams[0];
    const TeamFigures &b = sheet.teams[1];
    blocks.append(block("heading", QCoreApplication::translate("Scoresheet", "Match")));
    blocks.append(block(
        "line", QCoreApplication::translate("Scoresheet", "Result %1 %2 %3 (%4)")
                    .arg(isolated(a.name), score(a.sets, b.sets), isolated(b.name), sheet.state)));
    blocks.append(block("line", QCoreApplication::translate("Scoresheet", "Total duration %1")
                                    .arg(durationText(sheet.durationSeconds))));
    for (const TeamFigures &team : sheet.teams) {
        blocks.append(
            block("line", QCoreApplication::translate(
                              "Scoresheet",
                              "%1: %n points won, longest serve run %2, side-out %3 % (%4 of %5)",
                              nullptr, team.points)
                              .arg(isolated(team.name))
                              .arg(team.longestServeRun)
                              .arg(team.sideOutPercent(), 0, 'f', 0)
                              .arg(team.sideOuts)
                              .arg(team.receptions)));
    }
}

} // namespace

QVariantList sheetBlocks(const Scoresheet &sheet)
{
    QVariantList blocks;
    const QDateTime started = QDateTime::fromString(sheet.start, Qt::ISODateWithMs);
    blocks.append(block("heading", QStringLiteral("%1 – %2").arg(isolated(sheet.teams[0].name),
                                                                 isolated(sheet.teams[1].name))));
    blocks.append(block(
        "line", QCoreApplication::translate("Scoresheet", "%1   Best of %2 sets to %3 points")
                    .arg(started.isValid() ? started.toString(QStringLiteral("dd-MM-yyyy HH:mm"))
                                           : QString())
                    .arg(sheet.setsToPlay)
                    .arg(sheet.points)));
    for (const TeamFigures &team : sheet.teams) {
        if (team.roster)
            blocks.append(block(
                "line", QCoreApplication::translate("Scoresheet", "Roster %1: %2")
                            .arg(isolated(team.name), lineupText(rosterLines(*team.roster)))));
    }
    for (const SheetSet &set : sheet.sets)
        appendSet(blocks, sheet, set);
    appendFigures(blocks, sheet);
    return blocks;
}
