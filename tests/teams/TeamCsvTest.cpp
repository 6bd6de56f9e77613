#include "teams/TeamCsv.h"
#include "platform/widgets/GraphemeCut.h"
#include "scoresheet/WellFormedText.h"
#include "tests/support/CaseName.h"
#include "tests/support/HardStrings.h"

#include <gtest/gtest.h>

namespace {

struct ImportCase
{
    const char *name;
    QByteArray csv;
    // The players as "number name [C] [L]", then the staff as "role: name"; or the refusal.
    QStringList team;
    const char *error;
};

void PrintTo(const ImportCase &import, std::ostream *out)
{
    *out << import.name;
}

QStringList described(const SavedTeam &team)
{
    QStringList lines;
    for (const Player &player : team.players)
        lines.append(QStringLiteral("%1 %2%3%4")
                         .arg(player.number)
                         .arg(player.name, player.captain ? " C" : "", player.libero ? " L" : ""));
    for (const StaffMember &member : team.staff)
        lines.append(QStringLiteral("%1: %2").arg(int(member.role)).arg(member.name));
    return lines;
}

class CsvImport : public ::testing::TestWithParam<ImportCase>
{
};

TEST_P(CsvImport, ReadsTheSheetOrRefusesItWholeWithTheLineAtFault)
{
    const ImportCase &import = GetParam();
    const CsvTeam read = teamOfCsv(import.csv, QStringLiteral("Lions"));
    EXPECT_EQ(read.error.toStdString(), import.error);
    if (*import.error) {
        EXPECT_FALSE(read.team);
        return;
    }
    ASSERT_TRUE(read.team);
    EXPECT_EQ(described(*read.team), import.team);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, CsvImport,
    ::testing::Values(
        ImportCase{"commas",
                   "number,name,captain,libero\n7,ANNA,yes,\n12,BEA,,yes\n",
                   {"7 ANNA C", "12 BEA L"},
                   ""},
        ImportCase{"byte order mark and CRLF",
                   "\xEF\xBB\xBFnumber,name,captain,libero\r\n7,ANNA,,\r\n",
                   {"7 ANNA"},
                   ""},
        ImportCase{"semicolons with commas inside names",
                   "Number;Name;Captain;Libero\n7;SMITH, ANNA;x;\n8;\"O;NEIL\";;\n",
                   {"7 SMITH, ANNA C", "8 O;NEIL"},
                   ""},
        ImportCase{"columns in another order and one more",
                   "name,position,number\nANNA,setter,7\n",
                   {"7 ANNA"},
                   ""},
        ImportCase{"quoted names with quotes, commas and a line break",
                   "number,name\n7,\"DE \"\"LA\"\", ROSA\"\n9,\"ZOË\nMARIE\"\n10,LI\n",
                   {"7 DE \"LA\", ROSA", "9 ZOË MARIE", "10 LI"},
                   ""},
        ImportCase{"staff rows by role and blank lines",
                   "number,name\n\n7,ANNA\nHead coach,MARIA\nassistant coach,JO\n,\n",
                   {"7 ANNA", "0: MARIA", "1: JO"},
                   ""},
        ImportCase{
            "an apostrophe that guarded a formula", "number,name\n7,'=SUM\n", {"7 =SUM"}, ""},
        ImportCase{"a number twice in the middle: nothing",
                   "number,name\n7,ANNA\n12,BEA\n7,CLEO\n14,DIA\n",
                   {},
                   "line 4: Number 7 is already in the team"},
        ImportCase{"a line break in a name counts for the lines after it",
                   "number,name\n7,\"ANNA\nMARIA\"\n100,BEA\n",
                   {},
                   "line 4: A shirt number is from 1 to 99"},
        ImportCase{"a second captain",
                   "number,name,captain\n1,A,yes\n2,B,yes\n",
                   {},
                   "line 3: A team has one captain"},
        ImportCase{"a third libero",
                   "number;name;libero\n1;A;yes\n2;B;yes\n3;C;yes\n",
                   {},
                   "line 4: A team has at most two liberos"},
        ImportCase{"a word for a number",
                   "number,name\nseven,ANNA\n",
                   {},
                   "line 2: the number cell holds neither a shirt number nor a staff role"},
        ImportCase{"a flag that is not yes",
                   "number,name,captain\n7,ANNA,maybe\n",
                   {},
                   "line 2: the captain cell holds yes or nothing"},
        ImportCase{"no header", "", {}, "line 1: the file has no header row"},
        ImportCase{"a header without numbers",
                   "\nname,captain\nANNA,yes\n",
                   {},
                   "line 2: the header row names the columns number and name"},
        ImportCase{"a quote left open",
                   "number,name\n7,ANNA\n8,\"BEA\n9,CLEO\n",
                   {},
                   "line 3: a quoted cell is not closed"},
        ImportCase{"text after a closing quote",
                   "number,name\n7,\"ANNA\"X\n",
                   {},
                   "line 2: text follows a closing quote"},
        ImportCase{"bytes that are not UTF-8",
                   "number,name\n7,ANNA\n8,B\xFF\n",
                   {},
                   "line 3: the text is not UTF-8"}),
    [](const auto &info) { return caseName(info.param.name); });

TEST(CsvImport, TakesTheTeamsOwnRowsElseTheFallbackName)
{
    const CsvTeam named =
        teamOfCsv("number,name\nteam,Tigers\ncode,TIGX\ncolour,#FF0000\nlibero colour,white\n7,A\n",
                  QStringLiteral("file"));
    ASSERT_TRUE(named.team) << named.error.toStdString();
    EXPECT_EQ(named.team->name, QStringLiteral("Tigers"));
    EXPECT_EQ(named.team->code, QStringLiteral("TIG"));
    EXPECT_EQ(named.team->colour, QStringLiteral("#ff0000"));
    EXPECT_EQ(named.team->liberoColour, QStringLiteral("#ffffff"));
    EXPECT_EQ(teamOfCsv("number,name\n", QStringLiteral("Lions")).team->name,
              QStringLiteral("Lions"));
    EXPECT_EQ(teamOfCsv("number,name\ncolour,#12345\n", QStringLiteral("Lions")).error,
              QStringLiteral("line 2: a colour is written #rrggbb"));
}

// Every hard string as a name goes out and comes back as the name field would hold it: on one
// line, trimmed, a lone surrogate as the replacement character, cut between graphemes. Twenty a
// team, as a roster holds.
TEST(CsvExport, ReadsBackEveryHardStringAsTheFieldsWouldHoldIt)
{
    const QStringList strings = hardStrings();
    for (qsizetype first = 0; first < strings.size(); first += 20) {
        SavedTeam team{0, QStringLiteral("Lions"), {}, {}, {}, {}, {}};
        QStringList expected;
        for (const QString &name : strings.mid(first, 20)) {
            const QString oneLine = QString(name).replace(u'\n', u' ').replace(u'\r', u' ');
            team.players.push_back({int(team.players.size()) + 1, oneLine, false, false});
            expected.append(cutBetweenGraphemes(wellFormed(oneLine).trimmed(), 30));
        }
        const CsvTeam read = teamOfCsv(csvOfTeam(team), {});
        ASSERT_TRUE(read.team) << read.error.toStdString();
        QStringList names;
        for (const Player &player : read.team->players)
            names.append(player.name);
        EXPECT_EQ(names, expected) << "from string " << first;
    }
}

TEST(CsvExport, WritesAHeaderTheTeamAndARowAPlayerAndAMember)
{
    const SavedTeam team{
        0,
        QStringLiteral("Lions, Bears"),
        QStringLiteral("LB"),
        {},
        {},
        {{7, QStringLiteral("ANNA"), true, false}, {12, QStringLiteral("=X"), false, true}},
        {{StaffRole::headCoach, QStringLiteral("MARIA")}}};
    EXPECT_EQ(csvOfTeam(team), QByteArray("\xEF\xBB\xBFnumber,name,captain,libero\r\n"
                                          "team,\"Lions, Bears\"\r\ncode,LB\r\n"
                                          "7,ANNA,yes,\r\n12,'=X,,yes\r\nhead coach,MARIA\r\n"));
    const CsvTeam back = teamOfCsv(csvOfTeam(team), {});
    ASSERT_TRUE(back.team);
    EXPECT_EQ(*back.team, team);
}

} // namespace
