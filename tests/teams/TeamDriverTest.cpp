#include "state/SceneNames.h"
#include "tests/support/SceneTest.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TeamCommands : public SceneTest
{
protected:
    void SetUp() override { makeDriver(SceneName::MainMenu); }

    QString file(const char *name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(TeamCommands, ImportListAndExportATeamThatReadsBackTheSame)
{
    const QString sheet = file("Lions.csv", "\xEF\xBB\xBFnumber;name;captain;libero\r\n"
                                            "7;\"SMITH; ANNA\";yes;\r\n1;LI;;yes\r\n"
                                            "head coach;MARIA\r\n");
    EXPECT_EQ(run(*driver, "team import " + sheet),
              QJsonObject({{"ok", true}, {"team", 1}, {"players", 2}}));

    const QJsonObject listed = run(*driver, "teams");
    const QJsonArray teams = listed["teams"].toArray();
    ASSERT_EQ(teams.size(), 1);
    const QJsonObject lions = teams[0].toObject();
    EXPECT_EQ(lions["id"], 1);
    EXPECT_EQ(lions["name"], "Lions");
    EXPECT_EQ(lions["players"].toArray()[0].toObject(),
              QJsonObject(
                  {{"number", 7}, {"name", "SMITH; ANNA"}, {"captain", true}, {"libero", false}}));
    EXPECT_EQ(lions["staff"].toArray()[0].toObject(),
              QJsonObject({{"role", "headCoach"}, {"name", "MARIA"}}));
    for (const char *field : {"code", "colour", "liberoColour"})
        EXPECT_TRUE(lions[field].isString()) << field;

    const QString copy = folder.filePath("copy.csv");
    EXPECT_TRUE(run(*driver, "team export 1 " + copy)["ok"].toBool());
    EXPECT_EQ(run(*driver, "team import " + copy)["team"], 2);
    QJsonObject second = run(*driver, "teams")["teams"].toArray()[1].toObject();
    second["id"] = 1;
    EXPECT_EQ(second, lions);
}

TEST_F(TeamCommands, ABadRowIsRefusedWithItsLineAndNothingIsImported)
{
    const QString sheet = file("bad.csv", "number,name\n7,ANNA\n7,BEA\n9,CLEO\n");
    EXPECT_EQ(driver->execute("team import " + sheet),
              QJsonObject({{"ok", false}, {"error", "line 3: Number 7 is already in the team"}}));
    EXPECT_EQ(run(*driver, "teams"), QJsonObject({{"ok", true}, {"teams", QJsonArray()}}));
}

TEST_F(TeamCommands, RefuseWhatTheyCannotDoAndWriteNoFileForIt)
{
    const QString sheet = file("Lions.csv", "number,name\n7,ANNA\n");
    run(*driver, "team import " + sheet);
    const struct
    {
        QString command;
        const char *error;
    } refused[] = {
        {"teams 1", "teams takes no arguments"},
        {"team", "team takes import PATH or export ID PATH"},
        {"team import", "team import needs a path"},
        {"team import " + folder.path(), "the file cannot be read"},
        {"team import " + folder.filePath("missing.csv"), "the file cannot be read"},
        {"team export 1", "team export needs a team's id and a path"},
        {"team export 2 " + folder.filePath("none.csv"), nullptr},
        {"team export 1 " + folder.path(), nullptr},
        {"team export 1 /dev/null", "/dev/null is not a regular file"},
    };
    for (const auto &[command, error] : refused) {
        const QJsonObject answer = driver->execute(command);
        EXPECT_FALSE(answer["ok"].toBool()) << command.toStdString();
        if (error) {
            EXPECT_EQ(answer["error"], error) << command.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("none.csv")));
}

} // namespace
