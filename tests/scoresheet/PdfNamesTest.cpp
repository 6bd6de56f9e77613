#include "records/SheetBlocks.h"
#include "records/SheetView.h"
#include "scoresheet/WellFormedText.h"
#include "state/SceneNames.h"
#include "tests/scoresheet/ExportedFiles.h"
#include "tests/support/HardStrings.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// What a PDF reader can give back of a text, to compare: the writer's sound UTF-16 (a lone
// surrogate becomes U+FFFD) in compatibility form (pdftotext gives Arabic letters in their
// presentation forms and ligatures as one character), without white space (wrapped lines come
// back as lines), marks that draw nothing and combining marks (pdftotext moves them about).
QString comparable(const QString &text)
{
    QString kept;
    for (const char32_t character :
         wellFormed(text).normalized(QString::NormalizationForm_KC).toUcs4()) {
        const QChar::Category category = QChar::category(character);
        if (!QChar::isSpace(character) && category != QChar::Other_Format &&
            category != QChar::Other_Control && category != QChar::Mark_NonSpacing &&
            category != QChar::Mark_Enclosing)
            kept.append(QString::fromUcs4(&character, 1));
    }
    return kept;
}

// The combining marks of a text, decomposed as a drawn accented letter may come back, which the
// PDF must hold somewhere.
QList<uint> marks(const QString &text)
{
    QList<uint> found;
    for (const char32_t character : text.normalized(QString::NormalizationForm_D).toUcs4()) {
        if (QChar::category(character) == QChar::Mark_NonSpacing)
            found.append(character);
    }
    return found;
}

// The text as a reader of the page sees it: after a right-to-left override, in reverse.
QString seen(const QString &text)
{
    const qsizetype override = text.indexOf(QChar(0x202e));
    if (override < 0)
        return comparable(text);
    QString after = comparable(text.mid(override));
    std::reverse(after.begin(), after.end());
    return comparable(text.left(override)) + after;
}

// Whether the fonts the PDF may draw with (the installed Roboto, DejaVu, Noto and Symbola, but
// not Noto's colour emoji, which a PDF cannot hold) have a glyph for every visible character of
// the text as the writer keeps it.
bool covered(const QString &text)
{
    static const std::vector<QFontMetrics> fonts = [] {
        std::vector<QFontMetrics> found;
        for (const QString &family : QFontDatabase::families()) {
            if ((family.startsWith("Roboto") || family.startsWith("DejaVu") ||
                 family.startsWith("Noto") || family == "Symbola") &&
                !family.contains("Emoji"))
                found.emplace_back(QFont(family));
        }
        return found;
    }();
    const QList<uint> characters = wellFormed(text).toUcs4();
    return std::all_of(characters.begin(), characters.end(), [](uint character) {
        return QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control ||
               QChar::category(character) == QChar::Other_Format ||
               std::any_of(fonts.begin(), fonts.end(), [character](const QFontMetrics &font) {
                   return font.inFontUcs4(character);
               });
    });
}

// The text holds the name whole: the sheet shrinks or wraps a name, never cuts it.
bool holds(const QString &text, const QString &name)
{
    return text.contains(name);
}

// Some ink in the box: the glyphs of the word were drawn.
bool inked(const QImage &page, const QRectF &box)
{
    const QRect pixels = box.toAlignedRect().intersected(page.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qGray(page.pixel(x, y)) < 160)
                return true;
    return false;
}

QStringList setupLineup(const QJsonArray &events, const char *team)
{
    for (const QJsonValue &event : events)
        if (event["kind"] == "setup")
            return event[team].toVariant().toStringList();
    return {};
}

} // namespace

// Every hard input as a team name and, as far as a line-up entry admits it (25 units), as a
// player: the PDF's text holds it, its fonts are embedded and its words are inked; the scoresheet
// page's line-up lines hold the players.
TEST(PdfNamesTest, HardNamesAndPlayersSurviveThePdfAndThePage)
{
    const QTemporaryDir folder;
    const QString pdf = folder.filePath("names.pdf");
    const QStringList names = hardStrings();
    QStringList players;
    std::copy_if(names.begin(), names.end(), std::back_inserter(players),
                 [](const QString &name) { return name.size() <= 25; });
    for (qsizetype index = 0; index + 1 < names.size(); index += 2) {
        MatchSetUp match{.sets = 1, .team1 = names[index], .team2 = names[index + 1]};
        for (qsizetype slot = 0; slot < 12; ++slot)
            match.players.append(players[(index * 6 + slot) % players.size()]);
        auto driver = driverOn(SceneName::Splash);
        openMatch(*driver, match);
        for (const QString button : {"addTeam1", "addTeam2"})
            tapAndWait(*driver, button, "0.4");
        run(*driver, "export pdf " + pdf);
        const QJsonArray events = run(*driver, "journal")["events"].toArray();
        const QStringList lineupA = setupLineup(events, "lineupA");
        const QStringList lineupB = setupLineup(events, "lineupB");
        EXPECT_EQ(lineupA + lineupB, match.players) << index;

        const QString raw = pdfText(pdf);
        const QString text = comparable(raw);
        const QList<uint> decomposed = raw.normalized(QString::NormalizationForm_D).toUcs4();
        for (const QString &name : QStringList{match.team1, match.team2} + match.players) {
            EXPECT_TRUE(covered(name))
                << index << ": no font of the sheet draws " << name.left(40).toStdString();
            EXPECT_TRUE(holds(text, seen(name)))
                << index << ": " << name.left(40).toStdString() << " in " << raw.toStdString();
            for (const uint mark : marks(name))
                EXPECT_TRUE(decomposed.contains(mark)) << index << ": " << mark;
        }
        const auto fonts = pdfFonts(pdf);
        EXPECT_FALSE(fonts.empty()) << index;
        for (const auto &[font, embedded] : fonts)
            EXPECT_TRUE(embedded) << font.toStdString();
        const QImage page = pdfPicture(pdf);
        ASSERT_FALSE(page.isNull()) << index;
        for (const PdfWord &word : pdfWords(pdf)) {
            if (covered(word.text) && !comparable(word.text).isEmpty()) {
                EXPECT_TRUE(inked(page, word.box)) << index << ": " << word.text.toStdString();
            }
        }

        tapAndWait(*driver, "mainMenuBtn");
        tapAndWait(*driver, "confirmationYesBtn");
        run(*driver, "wait 1");
        tapAndWait(*driver, "openHistoryClick");
        tapAndWait(*driver, "historyRow0");
        const SheetView *view = controller<SheetView>(driver->stage());
        ASSERT_TRUE(view);
        QStringList lines;
        for (const QVariant &block : view->blocks())
            if (block.toMap()["text"].toString().startsWith("Line-up "))
                lines.append(block.toMap()["text"].toString());
        ASSERT_EQ(lines.size(), 2) << index;
        for (const auto &[line, lineup] :
             {std::pair{lines[0], lineupA}, std::pair{lines[1], lineupB}})
            for (const QString &player : lineup)
                EXPECT_TRUE(line.contains(isolated(player)))
                    << index << ": " << player.toStdString();
    }
}

// A long name, as the name field takes it, in every place of the sheet: whole in the heading, the
// line-ups, each set's rows and the figures, shrunk or wrapped where its place is narrow.
TEST(PdfNamesTest, ALongNameIsPrintedWholeInEveryPlace)
{
    const QTemporaryDir folder;
    const QString pdf = folder.filePath("long.pdf");
    const QString longName = QStringLiteral("WWWWMMMMKOMBINIERTEMANNS");
    ASSERT_EQ(longName.size(), 24);
    auto driver = driverOn(SceneName::Splash);
    openMatch(*driver, MatchSetUp{.sets = 1, .team1 = longName, .team2 = "HAWKS"});
    for (const QString button : {"addTeam1", "addTeam2", "addTeam1"})
        tapAndWait(*driver, button, "0.4");
    run(*driver, "export pdf " + pdf);
    const QString text = comparable(pdfText(pdf));
    EXPECT_FALSE(text.contains(u'…')) << text.toStdString();
    // The heading, the line-up, the set's row and the figures.
    EXPECT_GE(text.count(longName), 4) << text.toStdString();
    EXPECT_GE(text.count("HAWKS"), 4) << text.toStdString();
}
