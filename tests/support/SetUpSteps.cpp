#include "tests/support/SetUpSteps.h"

#include "tests/support/TestScenes.h"

#include <QQuickItem>

void tapAndWait(SceneDriver &driver, const QString &button, const QString &seconds)
{
    run(driver, "tap " + button);
    run(driver, "wait " + seconds);
}

void pickThenOk(SceneDriver &driver, const QString &pick, const QString &ok)
{
    tapAndWait(driver, pick);
    run(driver, "frames 1");
    tapAndWait(driver, ok);
}

void walkSetUpTo(SceneDriver &driver, SetUpPage page, const SetUpPicks &picks)
{
    if (page >= SetUpPage::Toss)
        tapAndWait(driver, "OnReadyClick");
    if (page >= SetUpPage::Choice1)
        pickThenOk(driver, picks.toss, "serveOkClick");
    if (page >= SetUpPage::Choice2)
        pickThenOk(driver, picks.choice1, "choice1OkClick");
    if (page >= SetUpPage::Lineup)
        pickThenOk(driver, picks.choice2, "choice2OkClick");
    if (page >= SetUpPage::LineupEntry)
        tapAndWait(driver, "rotationYesClick");
}

void scrollRulesTo(SceneDriver &driver, const QString &field)
{
    auto *list = driver.stage().sceneRoot()->findChild<QQuickItem *>("rulesFields");
    ASSERT_TRUE(list);
    const QVariantList rows = list->property("model").toList();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (rows[row].toMap().value("field").toString() == field)
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, int(row)),
                                      Q_ARG(int, 0));
    }
    run(driver, "frames 1");
}

void typeLineup(SceneDriver &driver, char team, const QStringList &players)
{
    for (int slot = 1; slot <= 6; ++slot) {
        run(driver, QStringLiteral("type rotationScript.Team%1%2 %3")
                        .arg(QLatin1Char(team))
                        .arg(slot)
                        .arg(players.value(slot - 1)));
        run(driver, "frames 1");
    }
}
