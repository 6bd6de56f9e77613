#include "tests/scoresheet/ExportedFiles.h"
#include "tests/scoring/ScoringFixture.h"
#include "tools/scene-driver/WidgetLookup.h"

#include <QTemporaryDir>

namespace {

const QString desk = QStringLiteral("OfficiatingManager.");

// A three-set match of 15-point sets run by the officials' desk alone besides the point buttons:
// a libero named and exchanged, substitutions legal and refused, cards and delays, the forced
// exit of the libero and every change of ends, to the final summary.
class OfficiatedMatch : public ScoringTest
{
protected:
    void SetUp() override
    {
        ScoringTest::SetUp();
        open({.sets = 3, .points = 15, .serve = 1});
    }

    QString message() { return text(desk + "officiatingMessage"); }
    void openDesk(int team)
    {
        tapAndWait("openOfficiatingClick");
        const QString pick = team == 1 ? "officiatingTeam1Click" : "officiatingTeam2Click";
        if (dump(pick)["interactable"].toBool())
            tapAndWait(pick);
    }
    void type(const QString &entry) { run(*driver, ("type playerEntry " + entry).trimmed()); }
    // The panel's action on the player in `slot` (0 for none) and the entry typed.
    QString act(const QString &handler, int slot, const QString &entry = {})
    {
        if (slot != 0)
            tapAndWait(QStringLiteral("pickPlayer%1").arg(slot));
        type(entry);
        tapAndWait(handler);
        return message();
    }
    void points(int team, int count)
    {
        for (int point = 0; point < count; ++point)
            pointFor(team);
    }
    // Every event but the points and the set's records, as "kind fact=value ...", in order.
    QStringList officialsEvents()
    {
        const QStringList facts{"team",   "out",      "in",     "exceptional", "libero",
                                "player", "entering", "forced", "sanction",    "member",
                                "reason", "scoreA",   "scoreB"};
        QStringList events;
        for (const QJsonValue &event : run(*driver, "journal")["events"].toArray()) {
            const QString kind = event["kind"].toString();
            if (kind == "setup" || kind == "point" || kind == "setEnd" || kind == "nextSet" ||
                kind == "matchEnd")
                continue;
            QStringList line{kind};
            for (const QString &fact : facts) {
                if (event.toObject().contains(fact))
                    line.append(fact + "=" + event[fact].toVariant().toString());
            }
            events.append(line.join(u' '));
        }
        return events;
    }
};

TEST_F(OfficiatedMatch, IsCheckedShownAndJournaledEventByEvent)
{
    // Set 1: a libero named for team 1, a substitution, one refused, the libero in, a warning.
    openDesk(1);
    EXPECT_EQ(text(desk + "subsTeam1"), "Subs 0/6");
    EXPECT_EQ(act("nameLiberoClick", 0, "9"), "Number 9 is a libero.");
    EXPECT_EQ(act("substituteClick", 1, "7"), QStringLiteral("Number 7 in for \u2068P1\u2069."));
    EXPECT_EQ(text(desk + "subsTeam1"), "Subs 1/6");
    EXPECT_EQ(lineup("A"), (QStringList{"7", "P2", "P3", "P4", "P5", "P6", "7"}));
    EXPECT_EQ(text("gamePlayManager.rotationLeft1"), "7");
    EXPECT_EQ(act("substituteClick", 1, "8"),
              QStringLiteral("Number 7 may be replaced only by \u2068P1\u2069."));
    EXPECT_EQ(lineup("A")[0], "7");
    EXPECT_EQ(act("liberoClick", 5), QStringLiteral("Number 9 (libero) in for \u2068P5\u2069."));
    EXPECT_EQ(act("warningClick", 2), QStringLiteral("Warning for \u2068P2\u2069."));
    tapAndWait("officiatingCloseClick");
    run(*driver, "frames 1");
    EXPECT_TRUE(visible("liberoMark1"));

    // A side-out rotates the libero from slot 5 into the front row: the scorer confirms the exit.
    pointFor(2);
    pointFor(1);
    run(*driver, "frames 1");
    ASSERT_TRUE(visible(desk + "liberoExitPanel"));
    EXPECT_EQ(text(desk + "liberoExitMessage"),
              QStringLiteral("Number 9 (libero) must leave: \u2068P5\u2069 comes back."));
    tapAndWait("liberoExitOkClick");
    EXPECT_EQ(lineup("A")[3], "P5");
    run(*driver, "frames 1");
    EXPECT_FALSE(visible("liberoMark1"));

    // A red card for team 2's coach at 14-1 wins the set for team 1.
    points(1, 13);
    openDesk(2);
    tapAndWait("memberCoachClick");
    EXPECT_EQ(act("penaltyClick", 0),
              "Penalty for the coach. A point and the serve to the other team.");
    EXPECT_EQ(intKey("TeamAScore"), 15);
    ASSERT_TRUE(visible("gamePlayManager.resultDisplay"));
    EXPECT_FALSE(visible(desk + "officiatingPanel"));
    run(*driver, "frames 1");
    EXPECT_FALSE(visible("openOfficiating"));
    tapAndWait("resultOKBtn");

    // Set 2: the ends change; a delay warning, then a delay penalty for team 1.
    run(*driver, "frames 1");
    ASSERT_TRUE(visible("changeEndsNotice"));
    tapAndWait("changeEndsOkClick");
    openDesk(1);
    EXPECT_EQ(text(desk + "subsTeam1"), "Subs 0/6");
    EXPECT_EQ(act("delayClick", 0), "Delay warning for the team.");
    EXPECT_EQ(act("delayClick", 0),
              "Delay penalty for the team. A point and the serve to the other team.");
    EXPECT_EQ(intKey("TeamBScore"), 1);
    tapAndWait("officiatingCloseClick");
    points(2, 14);
    run(*driver, "frames 1");
    tapAndWait("resultOKBtn");

    // Set 3, the deciding set: a new toss decided its sides, so the ends change only when team 2
    // reaches 8 (Rule 18.2). Play goes on while the notice waits for the scorer, who has the desk
    // back once it is done.
    pointFor(2);
    run(*driver, "frames 1");
    EXPECT_FALSE(visible("changeEndsNotice"));
    EXPECT_TRUE(visible("openOfficiating"));
    points(2, 7);
    run(*driver, "frames 1");
    ASSERT_TRUE(visible("changeEndsNotice"));
    EXPECT_TRUE(visible("openOfficiating")) << "the desk stays at hand beside the notice";
    tapAndWait("changeEndsOkClick");
    openDesk(2);
    EXPECT_EQ(act("expulsionClick", 3),
              QStringLiteral("Expulsion for \u2068Q4\u2069. \u2068Q4\u2069 must be substituted."));
    EXPECT_EQ(act("substituteClick", 3, "12"), QStringLiteral("Number 12 in for \u2068Q4\u2069."));
    EXPECT_EQ(act("substituteClick", 3, "Q4"),
              QStringLiteral("\u2068Q4\u2069 may not play again in this set."));
    tapAndWait("officiatingCloseClick");
    takeBackFrom(2);
    pointFor(2);
    run(*driver, "frames 1");
    EXPECT_FALSE(visible("changeEndsNotice")) << "never twice in a set";
    EXPECT_EQ(lineup("B")[2], "12") << "a take-back never undoes a substitution";
    points(2, 7);
    run(*driver, "frames 1");
    tapAndWait("resultOKBtn");
    EXPECT_TRUE(visible("gamePlayManager.shareScreen"));

    EXPECT_EQ(
        officialsEvents(),
        (QStringList{
            "liberoNamed team=1 libero=9 scoreA=0 scoreB=0",
            "substitution team=1 out=P1 in=7 exceptional=false scoreA=0 scoreB=0",
            "liberoExchange team=1 libero=9 player=P5 entering=true forced=false scoreA=0 scoreB=0",
            "sanction team=1 player=P2 sanction=warning member=player scoreA=0 scoreB=0",
            "liberoExchange team=1 libero=9 player=P5 entering=false forced=true scoreA=1 scoreB=1",
            "sanction team=2 player= sanction=penalty member=coach scoreA=14 scoreB=1",
            "setStart scoreA=0 scoreB=0",
            "changeEnds reason=set scoreA=0 scoreB=0",
            "sanction team=1 player= sanction=delayWarning member=team scoreA=0 scoreB=0",
            "sanction team=1 player= sanction=delayPenalty member=team scoreA=0 scoreB=0",
            "setStart scoreA=0 scoreB=0",
            "changeEnds reason=deciding scoreA=0 scoreB=8",
            "sanction team=2 player=Q4 sanction=expulsion member=player scoreA=0 scoreB=8",
            "substitution team=2 out=Q4 in=12 exceptional=false scoreA=0 scoreB=8",
            "takeBack team=2 scoreA=0 scoreB=7",
        }));

    // The printed form: the libero control sheet on the teams' page after the page of sets, and
    // the deciding set in three panels from the change of ends on.
    QTemporaryDir folder;
    run(*driver, QStringLiteral("export pdf %1/sheet.pdf").arg(folder.path()));
    const QString pdf = folder.filePath("sheet.pdf");
    constexpr double points = 72 / 25.4; // the form's millimetres inside its margins of 8
    const QStringList sheet =
        pdfLines(pdfWords(pdf, 2), QRectF(154 * points, 24 * points, 135 * points, 178 * points));
    EXPECT_EQ(sheet, (QStringList{"LIBERO CONTROL SHEET", "Set A/B Libero In/Out Player Score",
                                  "1 A 9 In P5 0:0", "1 A 9 Out P5 1:1"}));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Ends changed at 0:8"));
    EXPECT_TRUE(text.contains("after the change"));
}

// The same match's scoresheet files: every decision in the set it was made in, with its facts.
TEST_F(OfficiatedMatch, PutsEveryDecisionOnTheScoresheetFiles)
{
    openDesk(2);
    act("substituteClick", 1, "12");
    act("expulsionClick", 0, "Q1");
    act("exceptionalClick", 1, "13");
    tapAndWait("memberCoachClick");
    act("warningClick", 0);
    tapAndWait("officiatingCloseClick");
    points(1, 15);
    run(*driver, "frames 1");
    tapAndWait("resultOKBtn");
    run(*driver, "frames 1");
    tapAndWait("changeEndsOkClick");

    QTemporaryDir folder;
    for (const QString format : {"csv", "json", "pdf"})
        run(*driver, QStringLiteral("export %1 %2/sheet.%1").arg(format, folder.path()));
    const QJsonArray sets = jsonFile(folder.filePath("sheet.json"))["sets"].toArray();
    ASSERT_EQ(sets.size(), 2);
    const QJsonArray first = sets[0]["decisions"].toArray();
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(
        first[2].toObject(),
        (QJsonObject{{"kind", "substitution"},
                     {"team", 2},
                     {"facts", QJsonObject{{"out", "12"}, {"in", "13"}, {"exceptional", true}}},
                     {"scoreA", 0},
                     {"scoreB", 0},
                     {"clock", first[2]["clock"]},
                     {"time", first[2]["time"]}}));
    EXPECT_EQ(sets[1]["decisions"][0]["kind"], "changeEnds");
    EXPECT_EQ(sets[1]["decisions"][0]["team"], QJsonValue());

    const QJsonArray rows = csvRows(folder.filePath("sheet.csv"));
    ASSERT_EQ(rows.size(), 1 + 15 + 1 + 1 + 5);
    EXPECT_EQ(rows[16].toArray(), QJsonArray()) << "the tables stand apart";
    EXPECT_EQ(rows[17][2], "decision");
    QStringList what;
    for (qsizetype row = 18; row < rows.size(); ++row)
        what.append(rows[row][1].toString() + " " + rows[row][3].toString() + " " +
                    rows[row][6].toString());
    EXPECT_EQ(what, (QStringList{"1 HAWKS Substitution: 12 for Q1", "1 HAWKS Expulsion: Q1",
                                 "1 HAWKS Substitution: 13 for 12, exceptional",
                                 "1 HAWKS Warning: coach", "2  Change of ends"}));

    const QString pdf = pdfText(folder.filePath("sheet.pdf"));
    EXPECT_TRUE(pdf.contains("Substitution: 13 for 12, exceptional")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Change of ends")) << pdf.toStdString();
}

struct TimeoutCase
{
    const char *name;
    const char *timeout;
    int team;
};

class DeskInATimeout : public OfficiatedMatch, public ::testing::WithParamInterface<TimeoutCase>
{
protected:
    QQuickItem *countdownBar(int team)
    {
        return driver->stage().sceneRoot()->findChild<QQuickItem *>(
            QStringLiteral("countdownBar%1").arg(team));
    }
};

const TimeoutCase timeoutCases[] = {
    {"OfTeam1", "timeOut1team1", 1},
    {"OfTeam2", "timeOut2team2", 2},
};

} // namespace

// A timeout is when a coach asks for a substitution: the desk stays at hand beside the countdown,
// which says whose timeout it is by its team's colour.
TEST_P(DeskInATimeout, KeepsTheDeskAtHandBesideACountdownInItsTeamsColour)
{
    const int team = GetParam().team;
    tapAndWait(GetParam().timeout);
    run(*driver, "wait 1");
    const QString countdown = QStringLiteral("gamePlayManager.timeOutTeam%1Txt").arg(team);
    ASSERT_EQ(text(countdown), "29");
    const auto *label = widgetNamed(driver->stage(), countdown);
    EXPECT_EQ(label->property("color").value<QColor>(), QColor(team == 1 ? "#ff8a3d" : "#3db8ff"));
    ASSERT_TRUE(countdownBar(team) && countdownBar(3 - team));
    EXPECT_TRUE(countdownBar(team)->isVisible());
    EXPECT_FALSE(countdownBar(3 - team)->isVisible()) << "the other team's countdown is empty";

    openDesk(team);
    ASSERT_TRUE(visible(desk + "officiatingPanel"));
    EXPECT_EQ(act("substituteClick", 2, "12"),
              QStringLiteral("Number 12 in for \u2068%1\u2069.").arg(team == 1 ? "P2" : "Q2"));
    tapAndWait("officiatingCloseClick");
    EXPECT_EQ(text(countdown), "27") << "the timeout ran on meanwhile";
    run(*driver, "wait 28");
    EXPECT_EQ(text(countdown), "");
    EXPECT_TRUE(visible("openOfficiating"));
    pointFor(team);
    EXPECT_EQ(intKey(team == 1 ? "TeamAScore" : "TeamBScore"), 1) << "play goes on after it";
}

INSTANTIATE_TEST_SUITE_P(Timeouts, DeskInATimeout, ::testing::ValuesIn(timeoutCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The mark rings its slot wherever the screen lays the court out, upright or turned, as soon as
// the window has turned.
TEST_F(OfficiatedMatch, KeepsTheLiberoMarkOnItsSlotWhenTheScreenTurns)
{
    openDesk(1);
    act("nameLiberoClick", 0, "9");
    act("liberoClick", 5);
    tapAndWait("officiatingCloseClick");
    const auto box = [this](const QString &name) {
        const auto *item = std::get<Widget *>(findWidget(driver->stage(), name));
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    for (const char *window : {"window 1920 1080", "window 1080 1920"}) {
        run(*driver, window);
        ASSERT_TRUE(visible("liberoMark1")) << window;
        EXPECT_EQ(box("liberoMark1"), box("gamePlayManager.rotationLeft5")) << window;
    }
}
