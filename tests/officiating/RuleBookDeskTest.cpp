#include "match/MatchEvents.h"
#include "platform/widgets/Button.h"
#include "records/SheetView.h"
#include "state/SceneNames.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/scoring/ScoringFixture.h"
#include "tests/support/CaseName.h"
#include "tools/scene-driver/WidgetLookup.h"

#include <QTemporaryDir>

#include <functional>

// The rule book's decisions through the officials' desk on the scoring screen, each also after
// the app stopped and the match was resumed: what the desk says, and that a refusal leaves the
// match as it was but for the improper-request record.

namespace {

const QString desk = QStringLiteral("OfficiatingManager.");

// A three-set match of 15-point sets on a store file, team 1 serving first.
class RuleBookDesk : public ScoringTest
{
protected:
    void SetUp() override
    {
        makeDriver(SceneName::Splash, folder.filePath("store.sqlite"));
        openMatch(*driver, {3, 15});
    }

    // The app stops and comes back to the match through Resume.
    void restart()
    {
        driver.reset();
        makeDriver(SceneName::Splash, folder.filePath("store.sqlite"));
        run(*driver, "start");
        run(*driver, "wait 6.2");
        SceneTest::tapAndWait("resumeMatchClick", "0.6");
        ASSERT_EQ(driver->stage().sceneName(), SceneName::GamePlay);
    }

public:
    void openDesk(int team)
    {
        tapAndWait("openOfficiatingClick");
        const QString pick = team == 1 ? "officiatingTeam1Click" : "officiatingTeam2Click";
        if (dump(pick)["interactable"].toBool())
            tapAndWait(pick);
    }
    QString act(const QString &handler, int slot, const QString &entry = {})
    {
        if (slot != 0)
            tapAndWait(QStringLiteral("pickPlayer%1").arg(slot));
        run(*driver, ("type playerEntry " + entry).trimmed());
        tapAndWait(handler);
        return text(desk + "officiatingMessage");
    }
    void points(int team, int count)
    {
        for (int point = 0; point < count; ++point)
            pointFor(team);
    }
    void sixSubstitutions()
    {
        for (int slot = 1; slot <= 6; ++slot)
            act("substituteClick", slot, QString::number(slot + 6));
    }
    // The journal's events of `kind`, or all but those of `kind` when `other`.
    QJsonArray events(const QString &kind, bool other = false)
    {
        QJsonArray found;
        for (const QJsonValue &event : run(*driver, "journal")["events"].toArray()) {
            if ((event["kind"] == kind) != other)
                found.append(event);
        }
        return found;
    }
    // What a refusal must leave as it was: the court, the score and every event but improper
    // requests.
    QJsonObject match()
    {
        return {{"A", QJsonArray::fromStringList(lineup("A"))},
                {"B", QJsonArray::fromStringList(lineup("B"))},
                {"scoreA", intKey("TeamAScore")},
                {"scoreB", intKey("TeamBScore")},
                {"events", events(MatchEvent::improperRequest, true)}};
    }
    // A tap on a button the driver will not tap, such as a timeout already taken: the pointer
    // area's own call.
    void tapBlocked(const QString &name)
    {
        auto *button =
            qobject_cast<Button *>(std::get<Widget *>(findWidget(driver->stage(), name)));
        ASSERT_TRUE(button);
        ASSERT_FALSE(button->acceptsTaps()) << name.toStdString();
        button->tap();
        run(*driver, "frames 1");
    }

    QTemporaryDir folder;
};

struct DeskCase
{
    const char *name;
    int team;                                   // the desk's team
    std::function<void(RuleBookDesk &)> before; // with the desk open on the team
    QString handler;
    int slot;
    QString entry;
    QString message;
    bool legal;
    int improper = 0; // improper requests the action records
};

const DeskCase deskCases[] = {
    {"Rule 15.7 refuses an exceptional substitution where a legal one is possible", 1,
     [](RuleBookDesk &) {}, "exceptionalClick", 1, "7",
     QStringLiteral("Rule 15.7: number 7 may replace \u2068P1\u2069 legally, so an exceptional "
                    "substitution is not allowed."),
     false},
    {"Rule 15.7 refuses an exceptional substitution of a substitute whose starter may return", 1,
     [](RuleBookDesk &test) { test.act("substituteClick", 1, "7"); }, "exceptionalClick", 1, "8",
     QStringLiteral("Rule 15.7: \u2068P1\u2069 may replace number 7 legally, so an exceptional "
                    "substitution is not allowed."),
     false},
    {"Rule 15.7 allows an exceptional substitution after the sixth", 1,
     [](RuleBookDesk &test) { test.sixSubstitutions(); }, "exceptionalClick", 1, "13",
     "Number 13 in for number 7, exceptional.", true},
    {"Rule 15.11.1.4 a seventh substitution is an improper request", 2,
     [](RuleBookDesk &test) { test.sixSubstitutions(); }, "substituteClick", 1, "13",
     "Rule 15.11.1.4: the team has made its 6 substitutions in this set. Improper request "
     "recorded (Rule 15.11.2).",
     false, 1},
    {"Rule 21.3.2.3 refuses a second penalty for the same player", 1,
     [](RuleBookDesk &test) { test.act("penaltyClick", 2); }, "penaltyClick", 2, "",
     QStringLiteral("Rule 21.3.2.3: \u2068P2\u2069 has a penalty: a second rude conduct in the "
                    "match is an expulsion."),
     false},
    {"Rule 21.3.2.3 a second rude conduct is an expulsion", 1,
     [](RuleBookDesk &test) { test.act("penaltyClick", 2); }, "expulsionClick", 2, "",
     QStringLiteral("Expulsion for \u2068P2\u2069. \u2068P2\u2069 must be substituted."), true},
    {"Rule 21.3 the desk says what the scale leaves open to the player picked", 1,
     [](RuleBookDesk &test) { test.act("penaltyClick", 2); }, "pickPlayer2", 0, "",
     QStringLiteral("⁨P2⁩ has a penalty: the scale allows an expulsion or a "
                    "disqualification (Rule 21.3)."),
     false},
    {"Rule 21.3.3 refuses any sanction after a disqualification", 2,
     [](RuleBookDesk &test) { test.act("disqualifyClick", 0, "14"); }, "warningClick", 0, "14",
     "Rule 21.3.3: number 14 is disqualified: no further sanction in this match.", false},
    {"Rule 19.3.1.3 refuses the libero for the server", 1,
     [](RuleBookDesk &test) { test.act("nameLiberoClick", 0, "9"); }, "liberoClick", 1, "",
     QStringLiteral("Rule 19.3.1.3: \u2068P1\u2069 is to serve, and a libero may not serve."),
     false},
    {"Rule 19.3.1.3 allows the libero in position 1 of the receiving team", 2,
     [](RuleBookDesk &test) { test.act("nameLiberoClick", 0, "9"); }, "liberoClick", 1, "",
     QStringLiteral("Number 9 (libero) in for \u2068Q1\u2069."), true},
};

class DeskDecision : public RuleBookDesk,
                     public ::testing::WithParamInterface<std::tuple<DeskCase, bool>>
{
};

TEST_P(DeskDecision, IsTheRuleBooksAndARefusalChangesNothingElse)
{
    const auto &[test, resumed] = GetParam();
    openDesk(test.team);
    test.before(*this);
    if (resumed) {
        restart();
        openDesk(test.team);
    }
    const QJsonObject before = match();
    const qsizetype improper = events(MatchEvent::improperRequest).size();
    EXPECT_EQ(act(test.handler, test.slot, test.entry), test.message);
    EXPECT_EQ(match() == before, !test.legal) << "a refusal changes nothing";
    EXPECT_EQ(events(MatchEvent::improperRequest).size(), improper + test.improper);
}

INSTANTIATE_TEST_SUITE_P(Rules, DeskDecision,
                         ::testing::Combine(::testing::ValuesIn(deskCases), ::testing::Bool()),
                         [](const auto &info) {
                             return caseName(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_resumed" : "");
                         });

// Rule 18.2.1: the ends change after the first set, not before the deciding one, whose sides a
// new toss decides, and at 8 in it (Rule 18.2.2), resumed or not.
TEST_F(RuleBookDesk, ChangesEndsAfterEachSetButBeforeTheDecidingOneRule18_2_1)
{
    points(1, 15);
    tapAndWait("resultOKBtn");
    run(*driver, "frames 1");
    ASSERT_TRUE(visible("changeEndsNotice")) << "after the first set";
    tapAndWait("changeEndsOkClick");
    points(2, 15);
    tapAndWait("resultOKBtn");
    run(*driver, "frames 1");
    EXPECT_FALSE(visible("changeEndsNotice")) << "before the deciding set";
    restart();
    run(*driver, "frames 1");
    EXPECT_FALSE(visible("changeEndsNotice")) << "nor after a resume";
    EXPECT_TRUE(visible("openOfficiating"));
    points(1, 8);
    run(*driver, "frames 1");
    EXPECT_TRUE(visible("changeEndsNotice")) << "at 8 in the deciding set";
    const QJsonArray changes = events(MatchEvent::changeEnds);
    tapAndWait("changeEndsOkClick");
    EXPECT_EQ(events(MatchEvent::changeEnds).size(), changes.size() + 1);
    QStringList reasons;
    for (const QJsonValue &change : events(MatchEvent::changeEnds))
        reasons.append(change["reason"].toString());
    EXPECT_EQ(reasons, (QStringList{"set", "deciding"}));
}

// Rule 21.3.3: a player disqualified in the first set stands in the second set's starting
// line-up; the line-up correction opens with a notice naming them before the first serve, and
// the set cannot begin until the line-up is legal, resumed or not.
TEST_F(RuleBookDesk, KeepsADisqualifiedPlayerOutOfTheNextSetsLineupRule21_3_3)
{
    const QString notice =
        QStringLiteral("Rule 21.3.3: \u2068P3\u2069 is disqualified and may not play in this "
                       "match: correct the line-up before the first serve.");
    openDesk(1);
    act("disqualifyClick", 3);
    act("substituteClick", 3, "7");
    tapAndWait("officiatingCloseClick");
    run(*driver, "frames 1");
    EXPECT_FALSE(visible(desk + "barredStarterPanel")) << "substituted in its own set";
    points(2, 15);
    tapAndWait("resultOKBtn");
    run(*driver, "frames 1");
    ASSERT_EQ(lineup("A")[2], "P3") << "the next set starts from the starting line-up";
    ASSERT_TRUE(visible(desk + "barredStarterPanel"));
    EXPECT_EQ(text(desk + "barredStarterMessage"), notice);
    EXPECT_TRUE(visible("rotationScreen")) << "the line-up correction, under the notice";
    EXPECT_EQ(driver->execute("tap addTeam1")["error"], "addTeam1 is covered at its centre")
        << "no serve before the correction";

    restart();
    run(*driver, "frames 1");
    ASSERT_TRUE(visible(desk + "barredStarterPanel")) << "after a resume too";
    EXPECT_EQ(text(desk + "barredStarterMessage"), notice);
    tapAndWait("barredStarterOkClick");
    EXPECT_FALSE(visible(desk + "barredStarterPanel"));
    EXPECT_TRUE(visible("rotationScreen"));
    EXPECT_EQ(text("rotationGamePlay.TeamA3Saved"), "P3");
    SceneTest::tapAndWait("onBackClick");
    run(*driver, "frames 1");
    EXPECT_TRUE(visible(desk + "barredStarterPanel")) << "Back leaves the player in the line-up";
    tapAndWait("barredStarterOkClick");
    tapAndWait("onDoneRotationGameplayClick");
    run(*driver, "frames 1");
    EXPECT_TRUE(visible(desk + "barredStarterPanel")) << "still in the line-up";
    EXPECT_TRUE(visible("rotationScreen"));

    tapAndWait("barredStarterOkClick");
    run(*driver, "type rotationGamePlay.TeamA3 8");
    run(*driver, "frames 1");
    tapAndWait("onDoneRotationGameplayClick");
    run(*driver, "frames 1");
    EXPECT_FALSE(visible(desk + "barredStarterPanel"));
    EXPECT_EQ(lineup("A")[2], "8");
    pointFor(1);
    EXPECT_EQ(intKey("TeamAScore"), 1);
}

// Rule 21.3: the scoresheet's sanctions show where the member stood on the scale.
TEST_F(RuleBookDesk, PutsTheSanctionsScaleOnTheScoresheetRule21_3)
{
    openDesk(1);
    act("penaltyClick", 2);
    act("expulsionClick", 2);
    QTemporaryDir files;
    for (const QString format : {"csv", "json"})
        run(*driver, QStringLiteral("export %1 %2/sheet.%1").arg(format, files.path()));
    const QJsonArray decisions =
        jsonFile(files.filePath("sheet.json"))["sets"][0]["decisions"].toArray();
    ASSERT_EQ(decisions.size(), 2);
    EXPECT_FALSE(decisions[0]["facts"].toObject().contains("after"));
    EXPECT_EQ(decisions[1]["facts"]["after"], "penalty");
    QStringList rows;
    for (const QJsonValue &row : csvRows(files.filePath("sheet.csv"))) {
        if (row[2] == "decision")
            continue;
        if (row.toArray().size() > 6 && row[6].toString().contains("P2"))
            rows.append(row[6].toString());
    }
    EXPECT_EQ(rows, (QStringList{"Penalty: P2", "Expulsion: P2, after penalty"}));
}

// Rule 15.11: a third timeout asked for is an improper request, recorded with the score; the
// team's next one in the match is a delay the desk offers; both reach every scoresheet file.
TEST_F(RuleBookDesk, RecordsImproperRequestsAndOffersTheSecondAsADelayRule15_11)
{
    for (const char *timeout : {"timeOut1team1", "timeOut2team1"}) {
        tapAndWait(timeout);
        run(*driver, "wait 31");
    }
    pointFor(2);
    tapBlocked("timeOut2team1");
    ASSERT_TRUE(visible(desk + "officiatingPanel")) << "the desk opens on the request";
    EXPECT_EQ(text(desk + "officiatingMessage"),
              "Rule 15.11.1.4: the team has taken its 2 timeouts in this set. Improper request "
              "recorded (Rule 15.11.2).");
    EXPECT_FALSE(dump("officiatingTeam1Click")["interactable"].toBool()) << "team 1 picked";
    tapAndWait("officiatingCloseClick");

    restart();
    tapBlocked("timeOut1team1");
    EXPECT_EQ(text(desk + "officiatingMessage"),
              "Rule 15.11.1.4: the team has taken its 2 timeouts in this set. A further improper "
              "request is a delay (Rule 15.11.3): tap Delay to sanction it.");
    EXPECT_EQ(act("delayClick", 0), "Delay warning for the team.");
    const QJsonArray improper = events(MatchEvent::improperRequest);
    ASSERT_EQ(improper.size(), 2);
    EXPECT_EQ(improper[0]["request"], "timeout");
    EXPECT_EQ(improper[0]["scoreB"], 1);
    EXPECT_EQ(intKey("TeamAScore"), 0) << "a refused request gives no point";

    QTemporaryDir files;
    for (const QString format : {"csv", "json", "pdf"})
        run(*driver, QStringLiteral("export %1 %2/sheet.%1").arg(format, files.path()));
    const QJsonArray decisions =
        jsonFile(files.filePath("sheet.json"))["sets"][0]["decisions"].toArray();
    ASSERT_EQ(decisions.size(), 3);
    EXPECT_EQ(decisions[0]["kind"], "improperRequest");
    EXPECT_EQ(decisions[0]["team"], 1);
    EXPECT_EQ(decisions[0]["facts"]["request"], "timeout");
    EXPECT_EQ(decisions[0]["facts"]["refusal"],
              "Rule 15.11.1.4: the team has taken its 2 timeouts in this set.");
    EXPECT_EQ(decisions[2]["facts"]["sanction"], "delayWarning");
    QStringList rows;
    for (const QJsonValue &row : csvRows(files.filePath("sheet.csv"))) {
        if (row[6].toString().startsWith("Improper"))
            rows.append(row[3].toString() + " " + row[6].toString());
    }
    EXPECT_EQ(rows, (QStringList{"EAGLES Improper request: timeout",
                                 "EAGLES Improper request: timeout"}));
    EXPECT_TRUE(pdfText(files.filePath("sheet.pdf")).contains("Improper request: timeout"));

    tapAndWait("officiatingCloseClick");
    for (int set = 0; set < 2; ++set) {
        points(1, 15);
        tapAndWait("resultOKBtn");
    }
    tapAndWait("openScoresheetClick");
    const SheetView *view = controller<SheetView>(driver->stage());
    ASSERT_TRUE(view);
    QStringList lines;
    for (const QVariant &block : view->blocks()) {
        const QString line = block.toMap()["text"].toString();
        if (line.startsWith("Improper"))
            lines.append(QString(line).remove(QChar(0x2068)).remove(QChar(0x2069)));
    }
    EXPECT_EQ(lines, (QStringList{"Improper request: timeout of EAGLES at 0 : 1",
                                  "Improper request: timeout of EAGLES at 0 : 1"}));
}

} // namespace
