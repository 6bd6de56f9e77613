#pragma once

#include "tests/scoring/ScoringFixture.h"

// The in-match line-up panel over a scoring screen whose line-ups are P1 ... P6 (team 1) and
// Q1 ... Q6 (team 2).
class LineupCorrection : public ScoringTest
{
protected:
    void openPanel(const QString &button = "onLeftRotationClick") { tapAndWait(button); }
    void done() { tapAndWait("onDoneRotationGameplayClick"); }
    void back() { tapAndWait("onBackClick", "0.5"); }

    static QString field(char team, int slot)
    {
        return QStringLiteral("rotationGamePlay.Team%1%2").arg(QLatin1Char(team)).arg(slot);
    }
    static QString savedLabel(char team, int slot) { return field(team, slot) + "Saved"; }
    // The edit, then the frame in which its field's routine upper-cases it.
    void correct(char team, int slot, const QString &text)
    {
        run(*driver, QStringLiteral("type %1 %2").arg(field(team, slot), text));
        run(*driver, "frames 1");
    }
    QStringList texts(QString (*name)(char, int), char team)
    {
        QStringList all;
        for (int slot = 1; slot <= 6; ++slot)
            all.append(text(name(team, slot)));
        return all;
    }
    QStringList startingLineup(const QString &letter)
    {
        QStringList entries;
        for (int slot = 1; slot <= 6; ++slot)
            entries.append(stringKey(QStringLiteral("rotationInitial%1%2").arg(letter).arg(slot)));
        return entries;
    }
};
