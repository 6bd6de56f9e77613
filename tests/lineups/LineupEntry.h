#pragma once

#include "tests/setup/MenuTest.h"

// The line-up entry panel of the menu, opened the way the scorer opens it.
class LineupEntry : public MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        reach(SetUpPage::LineupEntry);
    }

    static QString field(char team, int slot)
    {
        return QStringLiteral("rotationScript.Team%1%2").arg(QLatin1Char(team)).arg(slot);
    }
    // The edit, then the frame in which its field's routine stores it.
    void enter(char team, int slot, const QString &text)
    {
        run(*driver, QStringLiteral("type %1 %2").arg(field(team, slot), text));
        frames(1);
    }
    void enterTeam(char team)
    {
        for (int slot = 1; slot <= 6; ++slot)
            enter(team, slot, QStringLiteral("%1%2").arg(QLatin1Char(team)).arg(slot));
    }
};
