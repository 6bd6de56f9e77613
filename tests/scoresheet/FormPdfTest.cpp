#include "match/Rules.h"
#include "scoresheet/Scoresheet.h"
#include "scoresheet/ScoresheetFormPdf.h"
#include "scoresheet/ScoresheetPdf.h"
#include "teams/TeamRecord.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/scoresheet/SheetEvents.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

Scoresheet sheetOf(const Events &events)
{
    return scoresheetOf({1, JournalState::finished, {}}, events.entries());
}

QString writtenPdf(const QTemporaryDir &folder, const Scoresheet &sheet)
{
    const QString path = folder.filePath("form.pdf");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(scoresheetPdf(sheet));
    return path;
}

// A set checked by hand: A serves first.
//   rally   1   2   3   4   5   6   7   8
//   won     A   A   B   B   B   A   A   B
//   served  A   A   A   B   B   B   A   A
// A's server I loses the serve at 2, II at 4; B's I is crossed out, II loses at 3. A's P3 leaves
// for 12 at 4:4, B takes a timeout at 2:1 (1:2 for B).
Events handChecked()
{
    Events events;
    events.setup(1).points("AABBBAAB");
    events.add(MatchEvent::substitution,
               {{EventFact::team, 1}, {EventFact::playerOut, "P3"}, {EventFact::playerIn, "12"}});
    return events;
}

// An area of the form's page in points, given in millimetres inside its margins.
QRectF formArea(double x, double y, double width, double height)
{
    constexpr double margin = 8;
    constexpr double points = 72 / 25.4;
    return {(margin + x) * points, (margin + y) * points, width * points, height * points};
}

// A club's roster of 14 with its captain, two liberos and the whole staff, as the set-up copies it.
SavedTeam fourteen(const QString &name)
{
    SavedTeam team;
    team.id = 4;
    team.name = name;
    for (int number = 1; number <= 14; ++number)
        team.players.push_back({number, QStringLiteral("PLAYER%1").arg(number), number == 9,
                                number == 13 || number == 14});
    team.players[0].name = "ANNA";
    team.staff = {{StaffRole::headCoach, "MARIA"},
                  {StaffRole::assistantCoach, "JOAO"},
                  {StaffRole::assistantCoach, "PIETRO"},
                  {StaffRole::therapist, "LENA"},
                  {StaffRole::doctor, "OMAR"}};
    return team;
}

QVariantMap rosterCopy(const SavedTeam &team)
{
    QVariantMap copy = recordOf(team);
    copy.insert("id", team.id);
    return copy;
}

TEST(FormPdfTest, TheTeamsPageListsTheRosterAndEveryLiberoExchange)
{
    Events events;
    events.setup(1, "EAGLES", "HAWKS", {{"roster1", rosterCopy(fourteen("EAGLES"))}});
    events.add(MatchEvent::liberoNamed, {{EventFact::team, 1}, {EventFact::libero, "13"}});
    events.points("AB");
    events.add(MatchEvent::liberoExchange, {{EventFact::team, 1},
                                            {EventFact::libero, "13"},
                                            {EventFact::player, "5"},
                                            {EventFact::entering, true}});
    events.points("BBA");
    events.add(MatchEvent::liberoExchange, {{EventFact::team, 1},
                                            {EventFact::libero, "13"},
                                            {EventFact::player, "5"},
                                            {EventFact::entering, false},
                                            {EventFact::forced, true}});
    const QTemporaryDir folder;
    const QString pdf = writtenPdf(folder, sheetOf(events));
    ASSERT_EQ(pdfPages(pdf), 4) << "the sets, the teams, the tables, the summary";
    const std::vector<PdfWord> words = pdfWords(pdf, 2);
    const QStringList rosterA = pdfLines(words, formArea(0, 16, 70, 178));
    for (const QString expected :
         {"No. Player", "1 ANNA", "9 PLAYER9 C", "13 PLAYER13 L", "14 PLAYER14 L", "Staff",
          "C MARIA", "AC JOAO", "AC PIETRO", "T LENA", "M OMAR"})
        EXPECT_TRUE(rosterA.contains(expected)) << expected.toStdString() << "\n"
                                                << rosterA.join('\n').toStdString();
    EXPECT_EQ(pdfLines(words, formArea(72, 16, 70, 178)), QStringList{"B HAWKS"})
        << "a team typed by hand has an empty box";
    const QStringList sheet = pdfLines(words, formArea(146, 16, 135, 178));
    EXPECT_EQ(sheet, (QStringList{"LIBERO CONTROL SHEET", "Set A/B Libero In/Out Player Score",
                                  "1 A 13 In 5 1:1", "1 A 13 Out 5 2:3"}));
}

// A set begins with the match's line-up, as the screen starts it, unless it was corrected before
// the set's first rally.
TEST(FormPdfTest, EachSetShowsTheLineupItBeganWith)
{
    Events events;
    events.setup(1).points(std::string(25, 'A')).setEnd(1, "00 : 20 : 00").nextSet(2);
    events.points("BA");
    const QTemporaryDir folder;
    const QString pdf = writtenPdf(folder, sheetOf(events));
    for (const QString player : {"P1", "P6", "Q1", "Q6"}) {
        const std::vector<PdfWord> words = pdfWords(pdf, 1);
        EXPECT_EQ(std::count_if(words.begin(), words.end(),
                                [&player](const PdfWord &word) { return word.text == player; }),
                  2)
            << player.toStdString() << " in both sets' line-ups";
    }
}

TEST(FormPdfTest, ServiceRoundsOfAHandCheckedSet)
{
    Events events;
    events.setup(1).points("AAB");
    events.add(MatchEvent::timeout, {{EventFact::team, 2}, {"timeout", 1}});
    events.points("BBAAB").setEnd(2, "00 : 10 : 00");
    const SheetSet set = sheetOf(events).sets.front();
    const std::array<QStringList, 6> a = serviceRounds(set, Team::A);
    const std::array<QStringList, 6> b = serviceRounds(set, Team::B);
    EXPECT_EQ(a[0], QStringList{"2"});
    EXPECT_EQ(a[1], QStringList{"4"});
    EXPECT_TRUE(a[2].isEmpty());
    EXPECT_EQ(b[0], QStringList{"X"});
    EXPECT_EQ(b[1], QStringList{"3"});
    EXPECT_EQ(b[2], QStringList{"(4)"}) << "B's III served the last rally of the recorded set";

    // Thirteen side-outs each: the rounds go round the six positions and start again at I.
    Events long_;
    long_.setup(1).points("BABABABABABABABABABABABABA");
    const std::array<QStringList, 6> around = serviceRounds(sheetOf(long_).sets.front(), Team::A);
    EXPECT_EQ(around[0], (QStringList{"0", "6", "12"}));
    EXPECT_EQ(around[1], (QStringList{"1", "7"}));
}

TEST(FormPdfTest, TheFormsPagesComeFirstInLandscapeAndTheSummaryLast)
{
    const QTemporaryDir folder;
    Events events = handChecked();
    events.add(MatchEvent::timeout, {{EventFact::team, 2}, {"timeout", 1}});
    events.add(
        MatchEvent::sanction,
        {{EventFact::team, 2}, {EventFact::sanction, "penalty"}, {EventFact::member, "coach"}});
    events.points("A");
    const QString pdf = writtenPdf(folder, sheetOf(events));
    ASSERT_EQ(pdfPages(pdf), 3) << "one page of sets, one of tables, the summary";
    const QString text = pdfText(pdf);
    for (const QString expected : {"SCORESHEET", "12 4:4", "T 4:4", "SANCTIONS", "RESULTS",
                                   "APPROVAL", "REMARKS", "1st referee", "Captain A"})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // A's fifth point came from B's penalty: a P stands right beside the 5 of A's points.
    const std::vector<PdfWord> words = pdfWords(pdf, 1);
    const bool penaltyMarked = std::any_of(words.begin(), words.end(), [&](const PdfWord &five) {
        return five.text == "5" &&
               std::any_of(words.begin(), words.end(), [&](const PdfWord &mark) {
                   const double gap = mark.box.left() - five.box.right();
                   return mark.text == "P" && gap >= 0 && gap < 12 &&
                          std::abs(mark.box.center().y() - five.box.center().y()) < 2;
               });
    });
    EXPECT_TRUE(penaltyMarked);
    const QImage first = pdfPicture(pdf, 1);
    EXPECT_GT(first.width(), first.height()) << "landscape";
    const QImage last = pdfPicture(pdf, 3);
    EXPECT_LT(last.width(), last.height()) << "the summary stays portrait";
    bool summary = false;
    for (const PdfWord &word : pdfWords(pdf, 3))
        summary = summary || word.text == "serve";
    EXPECT_TRUE(summary) << "the summary's figures on the last page";
    for (const auto &[font, embedded] : pdfFonts(pdf))
        EXPECT_TRUE(embedded) << font.toStdString();
}

// Every page but the last: no two words overlap, and every page has words.
void expectNoOverlap(const QString &pdf)
{
    const int pages = pdfPages(pdf);
    for (int page = 1; page < pages; ++page) {
        const std::vector<PdfWord> words = pdfWords(pdf, page);
        ASSERT_FALSE(words.empty()) << page;
        for (std::size_t one = 0; one < words.size(); ++one) {
            for (std::size_t other = one + 1; other < words.size(); ++other) {
                const QRectF both = words[one].box.intersected(words[other].box);
                EXPECT_FALSE(both.width() > 0.3 && both.height() > 0.3)
                    << "page " << page << ": " << words[one].text.toStdString() << " and "
                    << words[other].text.toStdString();
            }
        }
    }
}

void sign(Events &events, const QString &role, const QString &sealed = {})
{
    events.add(
        MatchEvent::signature,
        {{EventFact::role, role},
         {EventFact::strokes, QVariantList{QVariantList{0.1, 0.8, 0.3, 0.2, 0.5, 0.9, 0.9, 0.1}}},
         {EventFact::underProtest, role == "captainBAfter"},
         {EventFact::sealed, sealed}});
}

// Five sets with long names, sets to 45 and to 99, 24 substitutions, 10 sanctions, timeouts,
// rosters of 14 with two liberos and the staff, libero exchanges, the deciding set's change of
// ends, the officials and every signature.
Events fullMatch()
{
    const QString longA = "SPORTVERENIGING ALGEMENE VOLLEYBALCLUB ROTTERDAM-ZUID DAMES";
    const QString longB = "ASSOCIAÇÃO DESPORTIVA E CULTURAL DE VOLEIBOL DO ALTO MINHO";
    SavedTeam rosterA = fourteen(longA);
    rosterA.players[1].name = "MARIA-KONSTANTINA ALEXANDROPOULOU-VASILEIADOU DE LA FUENTE";
    rosterA.staff[0].name = "JOHANNA WILHELMINA VAN DER BERG-OOSTERHUIS";
    Events events;
    events.setup(
        1, longA, longB,
        {{"sets", 5}, {"roster1", rosterCopy(rosterA)}, {"roster2", rosterCopy(fourteen(longB))}});
    for (const auto &[field, text] :
         {std::pair{"competition", "CAMPEONATO NACIONAL DA PRIMEIRA DIVISÃO FEMININA"},
          {"referee1", "ALEKSANDRA KONSTANTINOPOULOU-PAPADIMITRIOU"},
          {"referee2", "JEAN-BAPTISTE DE LA ROCHEFOUCAULD-MONTMORENCY"},
          {"scorer", "MARIA"},
          {"lineJudge1", "ANA"}})
        events.add(MatchEvent::detail, {{"field", field}, {"text", text}});
    for (int set = 1; set <= 5; ++set) {
        if (set > 1)
            events.nextSet(set % 2 + 1);
        if (set == 1) {
            for (int change = 0; change < 12; ++change) {
                // Each starter leaves for a substitute, who leaves for the starter again.
                for (const int team : {1, 2}) {
                    const QString starter =
                        (team == 1 ? "P" : "Q") + QString::number(change % 6 + 1);
                    const QString substitute = QString::number(10 + change % 6);
                    events.add(MatchEvent::substitution,
                               {{EventFact::team, team},
                                {EventFact::playerOut, change < 6 ? starter : substitute},
                                {EventFact::playerIn, change < 6 ? substitute : starter}});
                }
                events.points("AB");
            }
        }
        if (set == 2) {
            for (int sanction = 0; sanction < 10; ++sanction) {
                events.add(MatchEvent::sanction,
                           {{EventFact::team, sanction % 2 + 1},
                            {EventFact::sanction, sanction < 5 ? "warning" : "delayWarning"},
                            {EventFact::member, sanction < 5 ? "player" : "team"},
                            {EventFact::player, sanction < 5 ? "P1" : ""}});
                events.points("BA");
            }
            for (int exchange = 0; exchange < 30; ++exchange) {
                events.add(MatchEvent::liberoExchange, {{EventFact::team, exchange % 2 + 1},
                                                        {EventFact::libero, "13"},
                                                        {EventFact::player, "5"},
                                                        {EventFact::entering, exchange % 4 < 2}});
                events.points("A");
            }
        }
        std::string rallies = "AABABBBAABAAABBAAAABABABAAABBBAA";
        if (set == 3)
            rallies = std::string(44, 'A') + std::string(43, 'B') + "BA";
        if (set == 4) { // a set to 99, the serve changing at every rally
            for (rallies.clear(); rallies.size() < 196;)
                rallies += "AB";
            rallies += "A";
        }
        if (set == 5) { // the ends change at 8:5
            events.points("AABABBBAABAAA");
            events.add(MatchEvent::changeEnds, {{EventFact::reason, "deciding"}});
            rallies = "ABBABABAAA";
        }
        events.points(rallies.substr(0, rallies.size() / 2));
        events.add(MatchEvent::timeout, {{EventFact::team, 1}, {"timeout", 1}});
        events.add(MatchEvent::timeout, {{EventFact::team, 2}, {"timeout", 1}});
        events.points(rallies.substr(rallies.size() / 2));
        events.setEnd(1, "00 : 25 : 00");
    }
    for (const QString role : {"captainA", "captainB", "coachA", "coachB", "captainAAfter",
                               "captainBAfter", "scorer", "referee2"})
        sign(events, role);
    sign(events, "referee1", QString(64, u'c'));
    return events;
}

TEST(FormPdfTest, AFullMatchLaysOutWithoutOverlap)
{
    const QTemporaryDir folder;
    const QString pdf = writtenPdf(folder, sheetOf(fullMatch()));
    ASSERT_GE(pdfPages(pdf), 6) << "two of sets, the teams, the rest of the libero sheet, tables";
    expectNoOverlap(pdf);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("99")) << "the long set's points beyond 48";
    EXPECT_TRUE(text.contains("15 5:5")) << "a substitute and the score at the change";
    EXPECT_TRUE(text.contains("P6 11:11")) << "the starter back";
    EXPECT_TRUE(text.contains("Ends changed at 8:5"));
    EXPECT_TRUE(text.contains("after the change"));
    EXPECT_TRUE(text.contains("LIBERO CONTROL SHEET"));
}

// The deciding set in three panels (its line-up given before its first rally): A up to the change
// of ends at 8:3, B, and A after it, where
// A's service rounds go on (II lost the serve at 8 just after the change) and the substitution
// and timeout made before the change stand again, as the scorer copies them.
TEST(FormPdfTest, TheDecidingSetGoesOnInAThirdPanelAfterTheChangeOfEnds)
{
    Events events;
    events.setup(1);
    events.points(std::string(25, 'A')).setEnd(1, "00 : 20 : 00").nextSet(2);
    events.points(std::string(25, 'B')).setEnd(2, "00 : 20 : 00").nextSet(1);
    const auto substitution = [&events](const QString &out, const QString &in) {
        events.add(MatchEvent::substitution,
                   {{EventFact::team, 1}, {EventFact::playerOut, out}, {EventFact::playerIn, in}});
    };
    events.add(MatchEvent::correction,
               {{"lineupA", QStringList{"P1", "P2", "P3", "P4", "P5", "P6"}},
                {"lineupB", QStringList{"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"}}});
    substitution("P2", "20");
    events.points("AAB");
    events.add(MatchEvent::timeout, {{EventFact::team, 1}, {"timeout", 1}});
    events.points("BBAAAAAA");
    events.add(MatchEvent::changeEnds, {{EventFact::reason, "deciding"}});
    events.points("BA");
    substitution("P4", "21");
    events.points("AAAAAA").setEnd(1, "00 : 12 : 00");
    const QTemporaryDir folder;
    const std::vector<PdfWord> words = pdfWords(writtenPdf(folder, sheetOf(events)), 1);
    const double third = (281 - 4) / 3.0;
    EXPECT_EQ(
        pdfLines(words, formArea(0, 141, 62, 53)),
        (QStringList{"A EAGLES", "I II III IV V VI", "P1 P2 P3 P4 P5 P6", "20 0:0", "2", "T 2:1"}));
    EXPECT_EQ(pdfLines(words, formArea(2 * third + 4, 141, 62, 53)),
              (QStringList{"A after the change · EAGLES", "I II III IV V VI", "P1 P2 P3 P4 P5 P6",
                           "20 0:0 21 9:4", "8 (15)", "T 2:1"}));
    EXPECT_EQ(pdfLines(words, formArea(third + 2, 141, 62, 53)),
              (QStringList{"B HAWKS", "I II III IV V VI", "Q1 Q2 Q3 Q4 Q5 Q6", "X 3 4", "T"}));
    EXPECT_TRUE(pdfText(folder.filePath("form.pdf")).contains("Ends changed at 8:3"));
}

// The beach: two players a team serving in the order I to IV across both teams, no
// substitutes, the ends changed every 7 points together (5 in the deciding set), a technical
// timeout at 21 together.
TEST(FormPdfTest, ABeachMatchHasTheBeachFormsLayout)
{
    Events events;
    events.setup(1, "SILVA / COSTA", "MEIER / HUBER",
                 {{"rules", rulesFacts(presetRules(RulesPreset::Beach))},
                  {"lineupA", QStringList{"1", "2"}},
                  {"lineupB", QStringList{"1", "2"}}});
    const std::array<std::string, 3> sets{"AABABBBABABAABBAABABABAABBAABABABBAAAA",
                                          "BBABABABBAABABABBABABAABABABABBBBBB",
                                          "ABABABABABAAABBBABAAAAA"};
    for (int set = 1; set <= 3; ++set) {
        if (set > 1)
            events.nextSet(set == 2 ? 2 : 1);
        const std::size_t every = set == 3 ? 5 : 7;
        const std::string &rallies = sets[static_cast<std::size_t>(set - 1)];
        for (std::size_t at = 0; at < rallies.size(); ++at) {
            events.points(rallies.substr(at, 1));
            if ((at + 1) % every == 0)
                events.add(MatchEvent::changeEnds, {{EventFact::reason, "points"}});
            if (at + 1 == 21 && set < 3)
                events.add(MatchEvent::technicalTimeout);
        }
        events.setEnd(set == 2 ? 2 : 1, "00 : 18 : 00");
    }
    const QTemporaryDir folder;
    const Scoresheet sheet = sheetOf(events);
    const QString pdf = writtenPdf(folder, sheet);
    expectNoOverlap(pdf);
    const std::vector<PdfWord> words = pdfWords(pdf, 1);
    // Set 1's blocks: A serves first, so its players are I and III. B turns once before its
    // first serve, so its second player is II and its first IV.
    const QStringList a = pdfLines(words, formArea(0, 21, 45, 14.5));
    const QStringList b = pdfLines(words, formArea(141.5, 21, 45, 14.5));
    EXPECT_EQ(a, (QStringList{"A SILVA / COSTA", "I III", "1 2"}));
    EXPECT_EQ(b, (QStringList{"B MEIER / HUBER", "IV II", "1 2"}));
    // Its first serve, lost at 1, is its second player's; its first player's is lost at 4.
    EXPECT_EQ(pdfLines(words, formArea(141.5, 21, 45, 20)).value(3), "4 1");
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Ends changed at 3:4 7:7 11:10 15:13 18:17"));
    EXPECT_TRUE(text.contains("Technical timeouts 11:10 Ends"));
    EXPECT_FALSE(text.contains("LIBERO CONTROL SHEET"));
}

// Set 1 checked by hand, as pdftotext reads it back, row by row of each team's block:
//   rally   1   2   3   4   5   6   7   8   9  10  11  12  13
//   won     A   A   B   B   B   A   A   B   B   B   A   A   A
//   served  A   A   A   B   B   B   A   A   B   B   B   A   A
// A's I loses the serve at 2, II at 4, III ends the set at (7); B's I is crossed out, II loses
// at 3, III at 6. A's P3 leaves for 12 at 4:4, B takes a timeout at 4:4.
TEST(FormPdfTest, AHandCheckedSetReadsBackFromTheText)
{
    Events events = handChecked();
    events.add(MatchEvent::timeout, {{EventFact::team, 2}, {"timeout", 1}});
    events.points("BBAAA").setEnd(1, "00 : 12 : 00");
    const QTemporaryDir folder;
    const std::vector<PdfWord> words = pdfWords(writtenPdf(folder, sheetOf(events)), 1);
    EXPECT_EQ(pdfLines(words, formArea(0, 21, 69, 55)),
              (QStringList{"A EAGLES", "I II III IV V VI", "P1 P2 P3 P4 P5 P6", "12 4:4", "2 4 (7)",
                           "T"}));
    EXPECT_EQ(pdfLines(words, formArea(141.5, 21, 69, 55)),
              (QStringList{"B HAWKS", "I II III IV V VI", "Q1 Q2 Q3 Q4 Q5 Q6", "X 3 6", "T 4:4"}));
    // A's points: 1 to 7 scored and struck, the columns 1–12, 13–24, ... beside the line-up.
    const QStringList points = pdfLines(words, formArea(70.5, 25, 36, 51));
    ASSERT_EQ(points.size(), 12);
    EXPECT_EQ(points.front(), "1 13 25 37");
    EXPECT_EQ(points.back(), "12 24 36 48");
}

} // namespace
