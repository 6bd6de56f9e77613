#include "state/SceneNames.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SceneTest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A store file with a match on it that this process can read but not write: its permissions,
// or for root, which they do not stop, the file system's immutable flag.
class ReadOnlyStoreTest : public SceneTest
{
protected:
    void SetUp() override
    {
        {
            SceneDriver first(SceneDriver::Options{testScenes(), SceneName::GamePlay, path()});
            openMatch(first, {3, 25});
            for (const char *button : {"addTeam1", "addTeam2", "addTeam1"})
                ::tapAndWait(first, button, "0.4");
            eventsPlayed = run(first, "journal")["events"].toArray().size();
        }
        before = contents(path());
        if (geteuid() != 0) {
            ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner));
        } else if (QProcess::execute("chattr", {"+i", path()}) != 0) {
            GTEST_SKIP() << "root writes through read-only permissions, and chattr +i fails here";
        }
        madeReadOnly = true;
    }
    void TearDown() override
    {
        SceneTest::TearDown();
        if (!madeReadOnly)
            return;
        if (geteuid() == 0)
            QProcess::execute("chattr", {"-i", path()});
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    }
    QString path() const { return folder.filePath("store.sqlite"); }

    QTemporaryDir folder;
    QByteArray before;
    qsizetype eventsPlayed = 0;
    bool madeReadOnly = false;
};

} // namespace

TEST_F(ReadOnlyStoreTest, OffersItsMatchesToReadAndSaysWhyNothingNewIsSaved)
{
    makeDriver(SceneName::Splash, path());
    run(*driver, "start");
    run(*driver, "wait 6.2");
    ASSERT_TRUE(visible("storeNotice.noticeScreen"));
    EXPECT_TRUE(text("storeNotice.noticeText").contains("can be read but not written"))
        << text("storeNotice.noticeText").toStdString();
    EXPECT_TRUE(visible("savingNotice"));
    EXPECT_EQ(text("savingNotice"), "Not saved: the settings file is read-only");
    tapAndWait("noticeOkClick");

    tapAndWait("openHistoryClick");
    ASSERT_TRUE(visible("historyRow0"));
    EXPECT_EQ(text("historyRow0/0"), "EAGLES");
    tapAndWait("historyRow0");
    EXPECT_TRUE(visible("sheetPage"));
    EXPECT_EQ(run(*driver, "journal")["events"].toArray().size(), eventsPlayed);
    const QString exported = folder.filePath("sheet.json");
    ASSERT_TRUE(run(*driver, "export json " + exported)["ok"].toBool());
    const QJsonObject sheet = QJsonDocument::fromJson(contents(exported)).object();
    EXPECT_EQ(sheet["teams"][0]["name"].toString(), "EAGLES");
    EXPECT_EQ(sheet["teams"][0]["points"].toInt(), 2);

    for (int frame = 0; frame < 3; ++frame)
        run(*driver, "frames 1");
    driver.reset();
    EXPECT_EQ(contents(path()), before) << "nothing was written to the file";
}
