#include "scoresheet/Scoresheet.h"
#include "scoresheet/ScoresheetFormPdf.h"
#include "scoresheet/ScoresheetPdf.h"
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

// Five sets, long names, sets to 45 and to 99, 24 substitutions, 10 sanctions and timeouts: no two
// words of a page of the form overlap, and every word is inked.
TEST(FormPdfTest, AFullMatchLaysOutWithoutOverlap)
{
    const QString longA = "SPORTVERENIGING ALGEMENE VOLLEYBALCLUB ROTTERDAM-ZUID DAMES";
    const QString longB = "ASSOCIAÇÃO DESPORTIVA E CULTURAL DE VOLEIBOL DO ALTO MINHO";
    Events events;
    events.setup(1, longA, longB);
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
        }
        std::string rallies = "AABABBBAABAAABBAAAABABABAAABBBAA";
        if (set == 3)
            rallies = std::string(44, 'A') + std::string(43, 'B') + "BA";
        if (set == 4) { // a set to 99, the serve changing at every rally
            for (rallies.clear(); rallies.size() < 196;)
                rallies += "AB";
            rallies += "A";
        }
        events.points(rallies.substr(0, rallies.size() / 2));
        events.add(MatchEvent::timeout, {{EventFact::team, 1}, {"timeout", 1}});
        events.add(MatchEvent::timeout, {{EventFact::team, 2}, {"timeout", 1}});
        events.points(rallies.substr(rallies.size() / 2));
        events.setEnd(1, "00 : 25 : 00");
    }
    const QTemporaryDir folder;
    const QString pdf = writtenPdf(folder, sheetOf(events));
    const int pages = pdfPages(pdf);
    ASSERT_GE(pages, 4);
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
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("99")) << "the long set's points beyond 48";
    EXPECT_TRUE(text.contains("15 5:5")) << "a substitute and the score at the change";
    EXPECT_TRUE(text.contains("P6 11:11")) << "the starter back";
}

} // namespace
