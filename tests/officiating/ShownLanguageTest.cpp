// The texts the code writes in the scorer's language: a set's end and the match's result, the
// desk's refusals and the scoresheet page; what the journal keeps stays English in every one.
#include "match/ShownSentence.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SavingNotice.h"
#include "records/SheetView.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/scoring/ScoringFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/TestScenes.h"
#include "tools/scene-driver/WidgetLookup.h"

#include <QTemporaryDir>

namespace {

const QString desk = QStringLiteral("OfficiatingManager.");

struct Shown
{
    const char *language;
    QString currentSet;
    QString firstSetRow;
    QString alreadyOnCourt;
    QString improperRequest;
    QString matchWon;
    QString summary;
    QString sheetHeading;
    QString sheetImproperLine;
};

const Shown english{
    "en",
    "1st Set.",
    "1st",
    "\u2068P2\u2069 is already on court.",
    "Rule 15.11.1.4: the team has taken its 2 timeouts in this set. Improper request recorded "
    "(Rule 15.11.2).",
    "EAGLES team has own the match.",
    "EAGLES v/s HAWKS  1 - 0",
    "Match",
    "Improper request: timeout of \u2068EAGLES\u2069 at 0 : 0",
};

const Shown german{
    "de",
    "1. Satz.",
    "1.",
    "\u2068P2\u2069 ist schon auf dem Feld.",
    "Regel 15.11.1.4: das Team hat in diesem Satz seine 2 Auszeiten genommen. Unzulässiger "
    "Antrag festgehalten (Regel 15.11.2).",
    "EAGLES gewinnt das Spiel.",
    "EAGLES gegen HAWKS  1 - 0",
    "Spiel",
    "Unzulässiger Antrag: Auszeit von \u2068EAGLES\u2069 bei 0 : 0",
};

const Shown japanese{
    "ja",
    "第1セット",
    "第1",
    "\u2068P2\u2069はすでにコートにいます。",
    "ルール15.11.1.4：このチームはこのセットで2回のタイムアウトを取っています。 "
    "不当な要求を記録しました（ルール15.11.2）。",
    "EAGLES が試合に勝利。",
    "EAGLES 対 HAWKS  1 - 0",
    "試合",
    "\u2068EAGLES\u2069：不当な要求：タイムアウト（0 : 0）",
};

class ShownLanguage : public ScoringTest, public ::testing::WithParamInterface<Shown>
{
protected:
    void SetUp() override
    {
        ScoringTest::SetUp();
        ASSERT_TRUE(
            run(*driver, QStringLiteral("language %1").arg(GetParam().language))["ok"].toBool());
        open({.sets = 1, .points = 25, .serve = 1});
    }

    // A timeout button already taken: the driver will not tap it, a finger still may.
    void tapTaken(const QString &name)
    {
        auto *button =
            qobject_cast<Button *>(std::get<Widget *>(findWidget(driver->stage(), name)));
        ASSERT_TRUE(button);
        ASSERT_FALSE(button->acceptsTaps());
        button->tap();
        run(*driver, "frames 1");
    }

    QStringList sheetTexts()
    {
        QStringList texts;
        for (const QVariant &block : controller<SheetView>(driver->stage())->blocks())
            texts.append(block.toMap().value("text").toString());
        return texts;
    }
};

} // namespace

TEST_P(ShownLanguage, SetEndRefusalsAndTheScoresheetPageSpeakTheScorersLanguage)
{
    const Shown &shown = GetParam();
    EXPECT_EQ(text("gamePlayManager.currentSet"), shown.currentSet);
    EXPECT_EQ(text("gamePlayManager.scoreDisplay3/0/0"), shown.firstSetRow);

    tapAndWait("openOfficiatingClick");
    tapAndWait("pickPlayer1");
    run(*driver, "type playerEntry P2");
    tapAndWait("substituteClick");
    EXPECT_EQ(text(desk + "officiatingMessage"), shown.alreadyOnCourt);
    tapAndWait("officiatingCloseClick");

    for (const char *timeout : {"timeOut1team1", "timeOut2team1"}) {
        tapAndWait(timeout);
        run(*driver, "wait 31");
    }
    tapTaken("timeOut2team1");
    EXPECT_EQ(text(desk + "officiatingMessage"), shown.improperRequest);
    tapAndWait("officiatingCloseClick");
    // The journal keeps the rule's own words, whatever the scorer reads.
    QString refusal;
    for (const QJsonValue &event : run(*driver, "journal")["events"].toArray()) {
        if (event["kind"] == "improperRequest")
            refusal = event["refusal"].toString();
    }
    EXPECT_EQ(refusal, "Rule 15.11.1.4: the team has taken its 2 timeouts in this set.");

    for (int point = 0; point < 25; ++point)
        pointFor(1);
    EXPECT_EQ(resultMessage(), shown.matchWon);
    tapAndWait("resultOKBtn");
    EXPECT_EQ(text("gamePlayManager.matchBetween"), shown.summary);

    tapAndWait("openScoresheetClick");
    ASSERT_TRUE(run(*driver, "dump sheetPage")["visible"].toBool());
    const QStringList sheet = sheetTexts();
    EXPECT_TRUE(sheet.contains(shown.sheetHeading)) << sheet.join(" | ").toStdString();
    EXPECT_TRUE(sheet.contains(shown.sheetImproperLine)) << sheet.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShownLanguage, ::testing::Values(english, german, japanese),
                         [](const auto &info) { return caseName(info.param.language); });

namespace {

struct SentenceCase
{
    const char *name;
    QString english;
    QString german;
};

class GermanSentences : public SceneTest, public ::testing::WithParamInterface<SentenceCase>
{
protected:
    void SetUp() override
    {
        makeDriver("GamePlay");
        run(*driver, "language de");
    }
};

} // namespace

TEST_P(GermanSentences, AreTranslatedByTheirPatternWithEveryNameKept)
{
    EXPECT_EQ(shownSentence(GetParam().english), GetParam().german);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, GermanSentences,
    ::testing::Values(
        SentenceCase{"Plain", "Pick the player leaving.",
                     "Wähle den Spieler, der das Feld verlässt."},
        SentenceCase{"Number", "Number 7 is not on court.", "Nummer 7 ist nicht auf dem Feld."},
        SentenceCase{"Coach", "Warning for the coach.", "Verwarnung: Trainer."},
        SentenceCase{"TwoSentences", "Expulsion for number 7. Number 7 must be substituted.",
                     "Hinausstellung: Nummer 7. Nummer 7 muss ausgewechselt werden."},
        SentenceCase{"Phrases",
                     "Number 7 has a penalty: the scale allows an expulsion or a "
                     "disqualification (Rule 21.3).",
                     "Nummer 7 hat eine Bestrafung: die Skala lässt eine Hinausstellung oder eine "
                     "Disqualifikation zu (Regel 21.3)."},
        SentenceCase{"NameLikeAPlaceholder", "\u2068%2 A\u2069 may be replaced only by number 3.",
                     "\u2068%2 A\u2069 darf nur durch Nummer 3 ersetzt werden."},
        SentenceCase{"ARulesRefusal", "Rule 15.11.1.4: this match has no substitutions.",
                     "Regel 15.11.1.4: In diesem Spiel gibt es keine Wechsel."},
        SentenceCase{"AnyNumberOfLiberos", "A team names at most 3 liberos.",
                     "Liberos je Team: höchstens 3."},
        SentenceCase{"ARoleInARosterRefusal", "A head coach needs a name",
                     "Name fehlt: Cheftrainer"},
        SentenceCase{"AStoreNoticeKeepsItsPathAsItCame",
                     "The settings file was damaged. It is kept as /tmp/a v2. Number 7/s.corrupt. "
                     "Saved from it: 1 match with 2 events.",
                     "Die Einstellungsdatei war beschädigt. Sie bleibt erhalten als /tmp/a v2. "
                     "Number 7/s.corrupt. Daraus gerettet: Spiele: 1, Ereignisse: 2."},
        SentenceCase{"UnknownStaysAsWritten", "Something else.", "Something else."},
        SentenceCase{"BrokenIsolateStaysAsWritten", "\u2068A\u2069B\u2069 is not on court.",
                     "\u2068A\u2069B\u2069 is not on court."}),
    [](const auto &info) { return caseName(info.param.name); });

TEST(SavingNoticeLanguage, FollowsALanguageChosenWhileItShows)
{
    auto driver = driverOn("GamePlay");
    auto *notice = qobject_cast<SavingNotice *>(
        std::get<Widget *>(findWidget(driver->stage(), "savingNotice")));
    ASSERT_TRUE(notice);
    notice->showProblem("the disk is full");
    ASSERT_EQ(notice->text(), "Not saved: the disk is full");
    run(*driver, "language de");
    EXPECT_EQ(notice->text(), "Nicht gespeichert: der Speicher ist voll");
    run(*driver, "language en");
    EXPECT_EQ(notice->text(), "Not saved: the disk is full");
}

TEST(SavingNoticeLanguage, SaysTheStoresReasonInTheScorersLanguageAndSQLitesAsItCame)
{
    auto driver = driverOn("GamePlay");
    run(*driver, "language de");
    auto *notice = qobject_cast<SavingNotice *>(
        std::get<Widget *>(findWidget(driver->stage(), "savingNotice")));
    ASSERT_TRUE(notice);
    notice->showProblem("the disk is full");
    EXPECT_EQ(notice->text(), "Nicht gespeichert: der Speicher ist voll");
    notice->showProblem("disk I/O error");
    EXPECT_EQ(notice->text(), "Nicht gespeichert: disk I/O error");
}

namespace {

struct FormCase
{
    const char *language;
    QStringList words;
};

class FormLanguage : public ScoringTest, public ::testing::WithParamInterface<FormCase>
{
};

} // namespace

// The international form's headings, column titles and box labels, as pdftotext reads them.
TEST_P(FormLanguage, TheFormsHeadingsAndBoxesSpeakTheScorersLanguage)
{
    ASSERT_TRUE(
        run(*driver, QStringLiteral("language %1").arg(GetParam().language))["ok"].toBool());
    open({.sets = 1, .points = 25, .serve = 1});
    pointFor(1);
    const QTemporaryDir folder;
    run(*driver, QStringLiteral("export pdf %1/sheet.pdf").arg(folder.path()));
    const QString text = pdfText(folder.filePath("sheet.pdf"));
    for (const QString &word : GetParam().words)
        EXPECT_TRUE(text.contains(word)) << word.toStdString();
    for (const char *english : {"SANCTIONS", "APPROVAL", "Captain A", "Line judges"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(english))) << english;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FormLanguage,
    ::testing::Values(FormCase{"de",
                               {"SPIELBERICHT", "Satz 1", "STRAFEN", "ERGEBNIS", "GENEHMIGUNG",
                                "BEMERKUNGEN", "Kapitän A", "Linienrichter", "Unterschrift"}},
                      FormCase{"pl",
                               {"PROTOKÓŁ", "KARY", "WYNIKI", "ZATWIERDZENIE", "UWAGI",
                                "Sędziowie liniowi", "Podpis"}},
                      FormCase{"ja", {"スコアシート", "罰則", "結果", "承認", "備考", "線審"}}),
    [](const auto &info) { return caseName(info.param.language); });
