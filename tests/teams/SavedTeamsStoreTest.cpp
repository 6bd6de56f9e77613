#include "state/PreferenceKeys.h"
#include "teams/TeamBook.h"
#include "tests/store/RawConnection.h"
#include "tests/store/TempStoreFile.h"
#include "tests/support/HardStrings.h"
#include "tests/support/QtPrinters.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

SavedTeam lions()
{
    return {0,
            QStringLiteral("LIONS"),
            QStringLiteral("LIO"),
            QStringLiteral("#ff8a3d"),
            QStringLiteral("#ffffff"),
            {{7, QStringLiteral("ANNA"), true, false}, {1, QStringLiteral("LI"), false, true}},
            {{StaffRole::headCoach, QStringLiteral("MARIA")}}};
}

TEST(SavedTeamsStore, KeepsTeamsAcrossARestartAndAMatchReset)
{
    TempStoreFile file;
    qint64 id = 0;
    {
        const auto store = file.open();
        TeamBook book(store->teams());
        id = std::get<qint64>(book.save(lions()));
        store->setInt(QStringLiteral("TeamAScore"), 3);
        store->commit();
        store->deleteAll();
        store->commit();
    }
    const auto store = file.open();
    const std::optional<SavedTeam> kept = TeamBook(store->teams()).team(id);
    ASSERT_TRUE(kept);
    SavedTeam expected = lions();
    expected.id = id;
    EXPECT_EQ(*kept, expected);
    EXPECT_TRUE(store->keys().empty());
}

TEST(SavedTeamsStore, KeepsEveryHardStringUnitForUnitAndForgetsARemovedTeam)
{
    TempStoreFile file;
    const QStringList names = hardStrings();
    std::vector<qint64> ids;
    {
        const auto store = file.open();
        TeamBook book(store->teams());
        for (const QString &name : names) {
            SavedTeam team = lions();
            team.players[0].name = name.left(30);
            ids.push_back(std::get<qint64>(book.save(team)));
        }
        book.remove(ids.front());
    }
    const auto store = file.open();
    TeamBook book(store->teams());
    EXPECT_FALSE(book.team(ids.front()));
    for (std::size_t at = 1; at < ids.size(); ++at) {
        const std::optional<SavedTeam> team = book.team(ids[at]);
        ASSERT_TRUE(team) << at;
        EXPECT_EQ(team->players[0].name, names[qsizetype(at)].left(30)) << at;
    }
}

TEST(SavedTeamsStore, ARefusedTeamChangesNothing)
{
    TempStoreFile file;
    const auto store = file.open();
    TeamBook book(store->teams());
    const qint64 id = std::get<qint64>(book.save(lions()));
    SavedTeam twice = *book.team(id);
    twice.players.push_back({7, QStringLiteral("CLEO"), false, false});
    EXPECT_EQ(std::get<QString>(book.save(twice)),
              QStringLiteral("Number 7 is already in the team"));
    EXPECT_EQ(book.team(id)->players.size(), 2U);
    EXPECT_EQ(book.teams().size(), 1U);
}

TEST(SavedTeamsStore, AFileOfThePreferencesReleaseGainsThemAndKeepsEverythingElse)
{
    TempStoreFile file;
    {
        const auto store = file.open();
        store->preferences().setOn(Preference::music, false);
        store->setInt(QStringLiteral("TeamBScore"), 7);
    }
    {
        RawConnection disk(file.path());
        disk.exec("DROP TABLE saved_teams");
        disk.exec("PRAGMA user_version = 2");
    }
    {
        const auto store = file.open();
        EXPECT_EQ(store->getInt(QStringLiteral("TeamBScore")), 7);
        EXPECT_FALSE(store->preferences().isOn(Preference::music));
        EXPECT_TRUE(store->teams().rows().empty());
        TeamBook(store->teams()).save(lions());
    }
    EXPECT_EQ(TeamBook(file.open()->teams()).teams().size(), 1U);
    EXPECT_TRUE(file.log.lines.isEmpty()) << file.log.lines.join('\n').toStdString();
}

TEST(SavedTeamsStore, GoAlongIntoTheNewFileWhenTheStoresFileIsDeleted)
{
    TempStoreFile file;
    {
        const auto store = file.open();
        TeamBook(store->teams()).save(lions());
        store->commit();
        QFile::remove(file.path());
        store->setInt(QStringLiteral("Set"), 3);
        store->commit();
    }
    EXPECT_EQ(TeamBook(file.open()->teams()).teams().size(), 1U);
}

} // namespace
