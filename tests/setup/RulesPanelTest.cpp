#include "tests/setup/MenuTest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

#include <algorithm>

namespace {

// The toss page's Rules button and its panel, through the menu's scene.
class RulesPanelTest : public MenuTest
{
protected:
    void openRules()
    {
        reach(SetUpPage::Toss);
        tapAndWait("openRulesClick");
        ASSERT_TRUE(visible("RulesChoice.rulesPanel"));
    }
    QJsonObject chosen() { return run(*driver, "rules")["rules"].toObject(); }
    QString caption(const QString &button)
    {
        const Widget *widget = widgetNamed(driver->stage(), button);
        return widget ? widget->property("caption").toString() : QString();
    }
    bool picked(const QString &option) { return !dump(option)["interactable"].toBool(); }
    QString note() { return text("RulesChoice.rulesNote"); }
    // The list moved, as a finger flicks it, until the field's row shows at its top.
    void scrollTo(const QString &field) { scrollRulesTo(*driver, field); }
};

TEST_F(RulesPanelTest, APresetPickedIsTheNextMatchsAndTheButtonNamesIt)
{
    reach(SetUpPage::Toss);
    EXPECT_EQ(caption("openRulesClick"), "Rules \u00b7 Indoor");
    tapAndWait("openRulesClick");
    ASSERT_TRUE(visible("RulesChoice.rulesPanel"));
    // The panel covers the toss page and its other buttons.
    for (const char *beneath : {"openDetailsClick", "serveTeamAClick"})
        EXPECT_FALSE(driver->execute(QStringLiteral("tap %1").arg(beneath))["ok"].toBool())
            << beneath;
    EXPECT_TRUE(picked("RulesChoice.rulesIndoor"));
    EXPECT_FALSE(picked("RulesChoice.rulesBeach"));

    tapAndWait("beachClick");
    EXPECT_TRUE(picked("RulesChoice.rulesBeach"));
    EXPECT_FALSE(picked("RulesChoice.rulesIndoor"));
    EXPECT_EQ(chosen()["preset"], "beach");
    EXPECT_EQ(stored("Set"), 3);
    EXPECT_EQ(stored("noOfPoints"), 21);
    // Beach's own fields show, and take no edit.
    EXPECT_EQ(text("rulesField_points"), "21");
    scrollTo("rotates");
    EXPECT_EQ(caption("rulesSwitch_rotates"), "No");
    scrollTo("points");
    run(*driver, "type rulesField_points 30");
    run(*driver, "frames 2");
    EXPECT_EQ(chosen()["points"], 21);

    tapAndWait("rulesDoneClick");
    EXPECT_FALSE(visible("RulesChoice.rulesPanel"));
    EXPECT_EQ(caption("openRulesClick"), "Rules \u00b7 Beach");
    EXPECT_TRUE(visible("manager_mainMenu.serveScreen"));
    // The choice lasts: the name page and the toss page again still have it.
    run(*driver, "back 0.1");
    run(*driver, "wait 0.5");
    tapAndWait("OnReadyClick");
    EXPECT_EQ(caption("openRulesClick"), "Rules \u00b7 Beach");
    EXPECT_FALSE(visible("RulesChoice.rulesPanel"));
}

TEST_F(RulesPanelTest, IndoorAgainPlaysWhatTheNamePagePicked)
{
    tapAndWait("FiveSet");
    tapAndWait("FifteenPoints");
    openRules();
    tapAndWait("poolClick");
    EXPECT_EQ(stored("Set"), 3);
    EXPECT_EQ(stored("noOfPoints"), 25);
    tapAndWait("indoorClick");
    EXPECT_EQ(chosen()["preset"], "indoor");
    EXPECT_EQ(stored("Set"), 5);
    EXPECT_EQ(stored("noOfPoints"), 15);
    EXPECT_EQ(chosen()["points"], 15);
}

// Custom's technical timeouts run as its rules say, so the first custom rules have those of the
// game played until then: none while the preference leaves Indoor's off.
class FirstCustomRules : public RulesPanelTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(FirstCustomRules, HaveTheTechnicalTimeoutsThatWereBeingPlayed)
{
    run(*driver, QStringLiteral("preference technicalTimeouts %1").arg(GetParam() ? "on" : "off"));
    openRules();
    tapAndWait("customClick");
    EXPECT_EQ(chosen()["technicalTimeouts"].toArray().size(), GetParam() ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Preference, FirstCustomRules, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "On" : "Off"; });

// A value out of its bound is refused in one line naming the bound, and changes nothing.
TEST_F(RulesPanelTest, CustomTakesEachFieldWithinItsBounds)
{
    openRules();
    tapAndWait("customClick");
    EXPECT_TRUE(picked("RulesChoice.rulesCustom"));
    // The first custom rules start from the match chosen until then, the name page's.
    EXPECT_EQ(chosen()["preset"], "custom");
    EXPECT_EQ(chosen()["sets"], stored("Set"));
    EXPECT_EQ(chosen()["points"], 25);
    struct Edit
    {
        const char *field;
        const char *value;
        const char *note; // empty when the value is taken
    };
    const Edit edits[] = {
        {"points", "11", ""},
        {"points", "4", "Points to win a set: 5 to 99"},
        {"cap", "10", "Cap of a set (0: none): none (0) or more than 11"},
        {"cap", "13", ""},
        {"sets", "7", "Sets in the match: 1, 3 or 5 to play"},
        {"sets", "1", ""},
        {"timeouts", "x", "Timeouts per set: not a number"},
        {"technicalTimeouts", "9,5", "Technical timeouts at: up to 3 rising marks of 1 to 99"},
        {"technicalTimeouts", "5,9", ""},
    };
    for (const Edit &edit : edits) {
        const QJsonObject before = chosen();
        scrollTo(edit.field);
        run(*driver, QStringLiteral("type rulesField_%1 %2").arg(edit.field, edit.value));
        run(*driver, "frames 2");
        EXPECT_EQ(note(), QString::fromUtf8(edit.note)) << edit.field << " " << edit.value;
        if (*edit.note) {
            EXPECT_EQ(chosen(), before) << edit.field << " " << edit.value;
        }
    }
    EXPECT_EQ(chosen()["points"], 11);
    EXPECT_EQ(chosen()["cap"], 13);
    EXPECT_EQ(chosen()["sets"], 1);
    EXPECT_EQ(stored("Set"), 1);
    EXPECT_EQ(stored("noOfPoints"), 11);

    scrollTo("rotates");
    EXPECT_EQ(caption("rulesSwitch_rotates"), "Yes");
    tapAndWait("rulesSwitch_rotates");
    EXPECT_EQ(chosen()["rotates"], false);
    EXPECT_EQ(caption("rulesSwitch_rotates"), "No");
    scrollTo("technicalCount");
    tapAndWait("rulesSwitch_technicalCount");
    EXPECT_EQ(chosen()["technicalCount"], "together");
}

TEST_F(RulesPanelTest, TheBackKeyClosesThePanelThenLeavesTheTossPage)
{
    openRules();
    run(*driver, "back 0.1");
    run(*driver, "wait 0.5");
    EXPECT_FALSE(visible("RulesChoice.rulesPanel"));
    EXPECT_TRUE(visible("manager_mainMenu.serveScreen"));
    // The key acts once a second.
    run(*driver, "wait 1");
    run(*driver, "back 0.1");
    run(*driver, "wait 0.5");
    EXPECT_TRUE(visible("manager_mainMenu.nameScreen"));
    EXPECT_FALSE(visible("manager_mainMenu.serveScreen"));
}

// Four a side, as a club's own rules may have it: the line-up entry asks for four, who rotate.
TEST_F(RulesPanelTest, TheLineupEntryAsksForTheCustomRulesPlayers)
{
    openRules();
    tapAndWait("customClick");
    scrollTo("players");
    run(*driver, "type rulesField_players 4");
    run(*driver, "frames 2");
    EXPECT_EQ(note(), "");
    tapAndWait("rulesDoneClick");
    pickThenOk("serveTeamAClick", "serveOkClick");
    pickThenOk("choice1ServeClick", "choice1OkClick");
    pickThenOk("choice2ReceiverClick", "choice2OkClick");
    tapAndWait("rotationYesClick");
    for (const char team : {'A', 'B'}) {
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(visible(QStringLiteral("rotationScript.Team%1%2").arg(team).arg(slot)),
                      slot <= 4)
                << team << slot;
    }
    EXPECT_FALSE(visible("rotationScript.serveOrderA1")) << "a side of four rotates";
    for (const char team : {'A', 'B'}) {
        for (int slot = 1; slot <= 4; ++slot) {
            run(*driver,
                QStringLiteral("type rotationScript.Team%1%2 %3").arg(team).arg(slot).arg(slot));
            run(*driver, "frames 1");
        }
    }
    EXPECT_TRUE(dump("DoneClick")["interactable"].toBool());
}

// A number field asks the on-screen keyboard for its number pad, the marks' list for numbers
// with their comma; a number past its bound typed on the pad is refused in the same one line.
TEST_F(RulesPanelTest, EveryNumberFieldBringsUpANumberPad)
{
    openRules();
    tapAndWait("customClick");
    auto *list = driver->stage().sceneRoot()->findChild<QQuickItem *>("rulesFields");
    ASSERT_TRUE(list);
    int numbers = 0;
    for (const QVariant &row : list->property("model").toList()) {
        const QString field = row.toMap().value("field").toString();
        const QString kind = row.toMap().value("kind").toString();
        if (kind != "number" && kind != "marks")
            continue;
        scrollTo(field);
        const Widget *entry = widgetNamed(driver->stage(), "rulesField_" + field);
        ASSERT_TRUE(entry) << field.toStdString();
        const QList<QQuickItem *> inputs = entry->findChildren<QQuickItem *>();
        const auto input = std::find_if(inputs.begin(), inputs.end(), [](const QQuickItem *item) {
            return item->property("inputMethodHints").isValid();
        });
        ASSERT_NE(input, inputs.end()) << field.toStdString();
        const auto hints = Qt::InputMethodHints((*input)->property("inputMethodHints").toInt());
        EXPECT_TRUE(hints & (kind == "marks" ? Qt::ImhPreferNumbers : Qt::ImhDigitsOnly))
            << field.toStdString();
        numbers += kind == "number";
    }
    EXPECT_GE(numbers, 10);

    scrollTo("timeouts");
    run(*driver, "type rulesField_timeouts 4");
    frames(2);
    EXPECT_EQ(note(), "Timeouts per set: 0 to 3");
    EXPECT_EQ(chosen()["timeouts"], 2);
}

} // namespace
