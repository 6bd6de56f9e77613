#include "scoresheet/Scoresheet.h"
#include "state/SceneNames.h"
#include "tests/journal/MatchPlayer.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/support/HardStrings.h"
#include "tests/support/TestScenes.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <map>

namespace {

// What the journal says of each set once the match is over: the last record of it stands.
struct SetRecord
{
    int scoreA = 0;
    int scoreB = 0;
    QString duration;
};

std::map<int, SetRecord> setRecords(const QJsonArray &events)
{
    std::map<int, SetRecord> records;
    for (const QJsonValue &value : events) {
        const QJsonObject event = value.toObject();
        if (event["kind"] == "setEnd")
            records[event["set"].toInt()] = {event["scoreA"].toInt(), event["scoreB"].toInt(),
                                             event["duration"].toString()};
    }
    return records;
}

// Every point the journal holds, withdrawn or not, by set, team and set clock: the score the board
// showed after it and the team serving before it (the serve of the event before).
std::map<QString, std::array<int, 3>> pointsOf(const QJsonArray &events)
{
    std::map<QString, std::array<int, 3>> points;
    int serve = 0;
    for (const QJsonValue &value : events) {
        const QJsonObject event = value.toObject();
        if (event["kind"] == "point")
            points[QStringLiteral("%1|%2|%3")
                       .arg(event["set"].toInt())
                       .arg(event["team"].toInt())
                       .arg(event["clock"].toDouble(), 0, 'f', 3)] = {
                event["scoreA"].toInt(), event["scoreB"].toInt(), serve};
        serve = event["serve"].toInt();
    }
    return points;
}

// A name as both text exports write it: a lone surrogate has no UTF-8 form and comes back as
// U+FFFD, the replacement character.
QString inUtf8(const QString &text)
{
    QString sound = text;
    for (qsizetype index = 0; index < sound.size(); ++index) {
        if (sound.at(index).isHighSurrogate() && index + 1 < sound.size() &&
            sound.at(index + 1).isLowSurrogate())
            ++index;
        else if (sound.at(index).isSurrogate())
            sound[index] = QChar::ReplacementCharacter;
    }
    return sound;
}

// A name as a spreadsheet-safe cell reads back: one that would start a formula is led by '.
QString asCell(const QString &name)
{
    static const QString leaders = QStringLiteral("=+-@\t\r");
    return inUtf8(!name.isEmpty() && leaders.contains(name.front()) ? u'\'' + name : name);
}

class ExportTest : public ::testing::TestWithParam<MatchFormat>
{
protected:
    QString path(const QString &name) const { return folder_.filePath(name); }
    QJsonObject exported(SceneDriver &driver, const QString &format)
    {
        const QJsonObject answer =
            run(driver, QStringLiteral("export %1 %2").arg(format, path("sheet." + format)));
        EXPECT_EQ(QFileInfo(path("sheet." + format)).size(), answer["bytes"].toInteger())
            << "whole at the answer";
        return answer;
    }

    QTemporaryDir folder_;
};

} // namespace

TEST_P(ExportTest, APlayedMatchExportsTheJournalsRalliesSetsAndDurations)
{
    auto driver = driverOn(SceneName::Splash);
    openMatch(*driver, GetParam());
    MatchPlayer player(7 + static_cast<std::uint32_t>(GetParam().sets),
                       [&driver]() -> SceneDriver & { return *driver; });
    while (player.step()) {
    }
    for (const QString format : {"csv", "json", "pdf"})
        exported(*driver, format);
    const QJsonArray events = run(*driver, "journal")["events"].toArray();
    const std::map<int, SetRecord> records = setRecords(events);
    const std::map<QString, std::array<int, 3>> points = pointsOf(events);
    ASSERT_EQ(static_cast<int>(records.size()),
              run(*driver, "matches")["matches"][0]["setsA"].toInt() +
                  run(*driver, "matches")["matches"][0]["setsB"].toInt());

    const QJsonArray rows = rallyTable(csvRows(path("sheet.csv")));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0].toArray(), (QJsonArray{"match", "set", "rally", "scorer", "EAGLES", "HAWKS",
                                             "server", "clock", "time"}));
    const QJsonObject json = jsonFile(path("sheet.json"));
    EXPECT_EQ(json["version"].toInt(), 2);
    EXPECT_EQ(json["teams"][0]["name"].toString(), "EAGLES");
    EXPECT_EQ(json["teams"][1]["name"].toString(), "HAWKS");
    const QJsonArray sets = json["sets"].toArray();
    ASSERT_EQ(sets.size(), static_cast<qsizetype>(records.size()));

    qsizetype row = 1;
    for (const auto &[number, record] : records) {
        const QJsonObject set = sets[number - 1].toObject();
        EXPECT_EQ(set["scoreA"].toInt(), record.scoreA) << "set " << number;
        EXPECT_EQ(set["scoreB"].toInt(), record.scoreB) << "set " << number;
        EXPECT_EQ(set["duration"].toInt(), durationSeconds(record.duration));
        const QJsonArray rallies = set["rallies"].toArray();
        ASSERT_EQ(rallies.size(), record.scoreA + record.scoreB) << "set " << number;
        for (qsizetype rally = 0; rally < rallies.size(); ++rally, ++row) {
            const QJsonObject inJson = rallies[rally].toObject();
            const QJsonArray cells = rows[row].toArray();
            const int scorer = cells[3].toString() == "EAGLES" ? 1 : 2;
            const auto point = points.find(QStringLiteral("%1|%2|%3")
                                               .arg(number)
                                               .arg(scorer)
                                               .arg(inJson["clock"].toDouble(), 0, 'f', 3));
            ASSERT_NE(point, points.end())
                << "a point of the journal, set " << number << " rally " << rally + 1;
            const auto [scoreA, scoreB, server] = point->second;
            EXPECT_EQ(cells,
                      (QJsonArray{json["match"].toVariant().toString(), QString::number(number),
                                  QString::number(rally + 1), cells[3], QString::number(scoreA),
                                  QString::number(scoreB), scorer == server ? cells[3] : cells[6],
                                  cells[7], inJson["time"]}))
                << "set " << number << " rally " << rally + 1;
            EXPECT_EQ(inJson["server"].toInt(), server);
            EXPECT_EQ(inJson["scorer"].toInt(), scorer);
            EXPECT_NEAR(cells[7].toString().toDouble(), inJson["clock"].toDouble(), 0.051);
        }
    }
    EXPECT_EQ(row, rows.size()) << "one row a rally in the rallies' table";

    // The form's pages (three sets a page, then its tables), and the summary's one page last.
    EXPECT_EQ(pdfPages(path("sheet.pdf")), (static_cast<int>(sets.size()) + 2) / 3 + 1 + 1);
    const QString text = pdfText(path("sheet.pdf"));
    for (const QString name : {"EAGLES", "HAWKS"})
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    for (const auto &[number, record] : records) {
        EXPECT_TRUE(text.contains(QStringLiteral("%1:%2").arg(record.scoreA).arg(record.scoreB)))
            << "set " << number;
        EXPECT_TRUE(text.contains(durationText(durationSeconds(record.duration))))
            << "set " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportTest, ::testing::ValuesIn(everyFormat),
                         [](const auto &info) { return formatName(info.param); });

TEST(ExportNamesTest, HardNamesComeBackFromTheCsvAndTheJson)
{
    const QTemporaryDir folder;
    const QStringList names = hardStrings();
    for (qsizetype index = 0; index + 1 < names.size(); index += 2) {
        const QString &team1 = names[index];
        const QString &team2 = names[index + 1];
        auto driver = driverOn(SceneName::Splash);
        openMatch(*driver, {1, 25}, team1, team2);
        for (const QString button : {"addTeam1", "addTeam2"}) {
            run(*driver, "tap " + button);
            run(*driver, "wait 0.4");
        }
        run(*driver, "export csv " + folder.filePath("names.csv"));
        run(*driver, "export json " + folder.filePath("names.json"));

        const QJsonArray rows = csvRows(folder.filePath("names.csv"));
        ASSERT_EQ(rows.size(), 3) << index;
        EXPECT_EQ(rows[0][4].toString(), asCell(team1)) << index;
        EXPECT_EQ(rows[0][5].toString(), asCell(team2)) << index;
        EXPECT_EQ(rows[1][3].toString(), asCell(team1)) << index;
        EXPECT_EQ(rows[2][3].toString(), asCell(team2)) << index;
        const QJsonObject json = jsonFile(folder.filePath("names.json"));
        // The JSON says what the CSV says.
        EXPECT_EQ(json["teams"][0]["name"].toString(), inUtf8(team1)) << index;
        EXPECT_EQ(json["teams"][1]["name"].toString(), inUtf8(team2)) << index;
        EXPECT_EQ(json["teams"][0]["name"].toString(),
                  rows[1][3].toString().remove(QRegularExpression("^'")))
            << index;
    }
}

TEST(ExportFailureTest, BadRequestsAnswerAnErrorAndLeaveNoFile)
{
    const QTemporaryDir folder;
    auto empty = driverOn(SceneName::Splash);
    EXPECT_EQ(empty->execute("export csv " + folder.filePath("none.csv"))["error"].toString(),
              "no match to export");

    auto driver = driverOn(SceneName::Splash);
    openMatch(*driver, {1, 25});
    run(*driver, "tap addTeam1");
    QFile blocker(folder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const QString &arguments : {QString("xls " + folder.filePath("a.xls")), QString("csv"),
                                     QString("pdf " + folder.path()),
                                     QString("json " + folder.filePath("file/under/a.json"))}) {
        const QJsonObject answer = driver->execute("export " + arguments);
        EXPECT_FALSE(answer["ok"].toBool()) << arguments.toStdString();
        EXPECT_FALSE(answer["error"].toString().isEmpty()) << arguments.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"file"});
}
