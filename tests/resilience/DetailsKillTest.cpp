#include "state/SceneNames.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/TestScenes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The toss page's details panel filled in and done, then the signing panel's first signature.
const QStringList beforeTheMatch{"start",
                                 "wait 6.1",
                                 "type editText1 EAGLES",
                                 "type editText2 HAWKS",
                                 "tap OnReadyClick",
                                 "wait 0.5",
                                 "tap openDetailsClick",
                                 "wait 0.5",
                                 "type detail_competition National Cup",
                                 "type detail_referee1 Anna Berg (SWE)",
                                 "tap detailsDoneClick",
                                 "wait 0.5",
                                 "tap openDetailsClick",
                                 "wait 0.5",
                                 "tap openSigningClick",
                                 "wait 0.5",
                                 "draw signingPad 0.1 0.5 0.5 0.2 0.9 0.6",
                                 "tap signingSignClick",
                                 "wait 0.1"};

} // namespace

// The program killed on the toss page, right after the scorer noted the match's details and a
// captain signed: the next start has them waiting, and the match opened then begins with them.
TEST(DetailsKillTest, DetailsNotedBeforeTheMatchOutliveAKillBeforeItsFirstEvent)
{
    const QTemporaryDir folder;
    const QString store = folder.filePath("settings.sqlite");
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A killed program cannot remove its temporary folders; they go with this one.
        environment.insert(QStringLiteral("TMPDIR"), folder.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(SCENE_DRIVER_PATH), {QStringLiteral("--store"), store});
        ASSERT_TRUE(program.waitForStarted());
        program.write((beforeTheMatch.join(u'\n') + u'\n').toUtf8());
        for (qsizetype answer = 0; answer < beforeTheMatch.size(); ++answer) {
            while (!program.canReadLine())
                ASSERT_TRUE(program.waitForReadyRead(60000)) << "answer " << answer;
            const QByteArray line = program.readLine();
            ASSERT_TRUE(QJsonDocument::fromJson(line).object()["ok"].toBool())
                << beforeTheMatch[answer].toStdString() << ": " << line.toStdString();
        }
        program.kill();
        program.waitForFinished();
    }

    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, store});
    run(driver, "start");
    EXPECT_EQ(run(driver, "details")["details"].toObject(),
              (QJsonObject{{"competition", "National Cup"}, {"referee1", "Anna Berg (SWE)"}}));
    EXPECT_EQ(run(driver, "journal")["events"].toArray().size(), 0) << "no match opened";

    openMatch(driver, MatchSetUp{});
    const QJsonArray events = run(driver, "journal")["events"].toArray();
    ASSERT_EQ(events.size(), 4);
    EXPECT_EQ(events[0]["kind"], "setup");
    EXPECT_EQ(events[1]["field"], "competition");
    EXPECT_EQ(events[2]["field"], "referee1");
    EXPECT_EQ(events[3]["role"], "captainA");
    EXPECT_EQ(run(driver, "details")["details"].toObject()["competition"], "National Cup");
}
