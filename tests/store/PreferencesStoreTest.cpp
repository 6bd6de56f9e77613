#include "platform/store/MemoryPreferences.h"
#include "state/PreferenceKeys.h"
#include "tests/store/RawConnection.h"
#include "tests/store/TempStoreFile.h"
#include "tests/support/QtPrinters.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Keys = std::vector<QString>;

struct Chosen
{
    const SwitchKey &key;
    bool byDefault;
};

// What the scorer gets before choosing anything.
const Chosen everyPreference[] = {
    {Preference::music, true},
    {Preference::sounds, true},
    {Preference::keepScreenOn, true},
    {Preference::technicalTimeouts, false},
};

// A name as the store binds it: its UTF-16 units, as an SQL blob literal.
QByteArray blobLiteral(const QString &name)
{
    const QByteArray units(reinterpret_cast<const char *>(name.utf16()), name.size() * 2);
    return "x'" + units.toHex() + "'";
}

void storeRaw(RawConnection &disk, const SwitchKey &key, const char *value)
{
    const QByteArray sql = "INSERT OR REPLACE INTO preferences (key, value) VALUES (" +
                           blobLiteral(key.name()) + ", " + value + ")";
    disk.exec(sql.constData());
}

TEST(Preferences, EachReadsItsDefaultUntilChosenAndThenWhatWasChosen)
{
    MemoryPreferences memory;
    TempStoreFile file;
    const auto store = file.open();
    for (Preferences *preferences : {static_cast<Preferences *>(&memory), &store->preferences()}) {
        for (const Chosen &preference : everyPreference) {
            EXPECT_EQ(preferences->isOn(preference.key), preference.byDefault)
                << preference.key.name().toStdString();
            preferences->setOn(preference.key, !preference.byDefault);
            EXPECT_EQ(preferences->isOn(preference.key), !preference.byDefault)
                << preference.key.name().toStdString();
        }
    }
}

TEST(Preferences, AreCommittedWithTheMatchKeysAndOutliveTheirReset)
{
    TempStoreFile file;
    {
        const auto store = file.open();
        store->setInt(u"TeamAScore"_s, 4);
        for (const Chosen &preference : everyPreference)
            store->preferences().setOn(preference.key, !preference.byDefault);

        RawConnection disk(file.path());
        EXPECT_EQ(disk.storedKeys("preferences"), Keys()) << "nothing before the frame's commit";
        store->commit();
        EXPECT_EQ(disk.storedKeys(), Keys({u"TeamAScore"_s}));
        EXPECT_EQ(disk.storedKeys("preferences").size(), std::size(everyPreference));

        store->deleteAll();
        store->commit();
        EXPECT_EQ(disk.storedKeys(), Keys()) << "the match keys go";
        EXPECT_TRUE(store->keys().empty()) << "and no preference is among them";
    }
    const auto reopened = file.open();
    for (const Chosen &preference : everyPreference)
        EXPECT_EQ(reopened->preferences().isOn(preference.key), !preference.byDefault)
            << preference.key.name().toStdString();
    EXPECT_TRUE(file.log.lines.isEmpty()) << file.log.lines.join('\n').toStdString();
}

TEST(Preferences, ASpoiltRowReadsAsTheDefaultAndIsReplacedByTheNextChoice)
{
    for (const char *spoilt : {"'on'", "2", "-1", "0.5", "x'01'", "''"}) {
        TempStoreFile file;
        file.open();
        {
            RawConnection disk(file.path());
            for (const Chosen &preference : everyPreference)
                storeRaw(disk, preference.key, spoilt);
        }
        {
            const auto store = file.open();
            for (const Chosen &preference : everyPreference) {
                EXPECT_EQ(store->preferences().isOn(preference.key), preference.byDefault)
                    << preference.key.name().toStdString() << " = " << spoilt;
                store->preferences().setOn(preference.key, !preference.byDefault);
            }
        }
        const auto reopened = file.open();
        for (const Chosen &preference : everyPreference)
            EXPECT_EQ(reopened->preferences().isOn(preference.key), !preference.byDefault)
                << spoilt;
    }
}

TEST(Preferences, AFileWithTheJournalOnlyGainsThemAndKeepsEverythingElse)
{
    TempStoreFile file;
    {
        // The file as the journal's release left it.
        QFile(file.path()).open(QIODevice::WriteOnly);
        RawConnection disk(file.path());
        disk.exec(
            "CREATE TABLE settings (key BLOB PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
        disk.exec("CREATE TABLE journal_matches (id INTEGER PRIMARY KEY, state TEXT NOT NULL, "
                  "summary BLOB NOT NULL)");
        disk.exec("CREATE TABLE journal_events (match INTEGER NOT NULL, seq INTEGER NOT NULL, kind "
                  "TEXT NOT NULL, "
                  "body BLOB NOT NULL, PRIMARY KEY (match, seq)) WITHOUT ROWID");
        disk.exec("CREATE TABLE journal_snapshots (match INTEGER PRIMARY KEY, body BLOB NOT NULL)");
        disk.exec(
            ("INSERT INTO settings VALUES (" + blobLiteral(u"TeamBScore"_s) + ", 7)").constData());
        disk.exec("INSERT INTO journal_matches VALUES (3, 'finished', x'')");
        disk.exec("PRAGMA user_version = 1");
    }
    {
        const auto store = file.open();
        EXPECT_EQ(store->getInt(u"TeamBScore"_s), 7);
        EXPECT_EQ(store->journal().lastMatchId(), 3);
        for (const Chosen &preference : everyPreference)
            EXPECT_EQ(store->preferences().isOn(preference.key), preference.byDefault);
        store->preferences().setOn(Preference::music, false);
    }
    EXPECT_FALSE(file.open()->preferences().isOn(Preference::music));
    EXPECT_TRUE(file.log.lines.isEmpty()) << file.log.lines.join('\n').toStdString();
}

TEST(Preferences, GoAlongIntoTheNewFileWhenTheStoresFileIsDeleted)
{
    TempStoreFile file;
    const auto store = file.open();
    store->preferences().setOn(Preference::sounds, false);
    store->commit();
    QFile::remove(file.path());
    store->setInt(u"Set"_s, 3);
    store->commit();

    EXPECT_EQ(RawConnection(file.path()).storedKeys("preferences"),
              Keys({Preference::sounds.name()}));
}

} // namespace
